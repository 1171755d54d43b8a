#pragma once

#include <QStyledItemDelegate>

namespace r01::lookup {

// Paints every cell, the current row's too, in the colours its model gives
// (ForegroundRole, BackgroundRole) instead of the selection's highlight.
class DesenhoCelula : public QStyledItemDelegate {
public:
    explicit DesenhoCelula(QObject* parent) : QStyledItemDelegate(parent) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace r01::lookup
