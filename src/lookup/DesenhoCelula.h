#pragma once

#include <QStyledItemDelegate>
#include <functional>

namespace r01::lookup {

// Paints each cell as usual after a handler has chosen its colours: the handler may
// change the option's palette and state and fill the cell's rectangle first.
class DesenhoCelula : public QStyledItemDelegate {
public:
    using Handler = std::function<void(QPainter* canvas, QStyleOptionViewItem& option, const QModelIndex& index)>;

    DesenhoCelula(Handler handler, QObject* parent) : QStyledItemDelegate(parent), m_handler(std::move(handler)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    Handler m_handler;
};

} // namespace r01::lookup
