#include "lookup/GradeDados.h"

#include "platform/data/DataSource.h"

#include <QHeaderView>

namespace r01::lookup {

GradeDados::GradeDados(data::DataSource& fonte, QWidget* parent) : QTableView(parent), m_fonte(fonte)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(true);
    setShowGrid(true);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    QFont titulos = horizontalHeader()->font();
    titulos.setBold(true);
    horizontalHeader()->setFont(titulos);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    connect(&m_fonte, &data::DataSource::currentRowChanged, this, &GradeDados::segueRegistro);
}

void GradeDados::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && current.row() != m_fonte.currentRow())
                    m_fonte.setCurrentRow(current.row());
            });
    segueRegistro(m_fonte.currentRow());
}

void GradeDados::mostraCelulaAtual()
{
    const QModelIndex atual = currentIndex();
    if (!atual.isValid() || !isColumnHidden(atual.column()))
        return;
    for (int column = 0; column < model()->columnCount(); ++column) {
        if (!isColumnHidden(column)) {
            setCurrentIndex(atual.siblingAtColumn(column));
            return;
        }
    }
}

void GradeDados::segueRegistro(int row)
{
    if (!model() || row < 0 || row >= model()->rowCount())
        return;
    if (currentIndex().row() == row)
        return;
    int column = currentIndex().isValid() ? currentIndex().column() : 0;
    while (column < model()->columnCount() - 1 && isColumnHidden(column))
        ++column;
    setCurrentIndex(model()->index(row, column));
}

} // namespace r01::lookup
