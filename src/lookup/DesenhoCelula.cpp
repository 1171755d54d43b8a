#include "lookup/DesenhoCelula.h"

namespace r01::lookup {

void DesenhoCelula::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~QStyle::State_Selected;
}

} // namespace r01::lookup
