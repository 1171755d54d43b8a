#include "lookup/DesenhoCelula.h"

#include "platform/ui/HandlerGuard.h"

namespace r01::lookup {

void DesenhoCelula::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opcao(option);
    ui::HandlerGuard::run([&] { m_handler(painter, opcao, index); });
    QStyledItemDelegate::paint(painter, opcao, index);
}

} // namespace r01::lookup
