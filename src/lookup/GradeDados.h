#pragma once

#include <QTableView>

namespace r01::data {
class DataSource;
}

namespace r01::lookup {

// A read-only table view whose current row is the data source's current record: moving
// in the view moves the record, and a record moved by code (an opening, a search) moves
// the view. The view's model is the data source or a model over the same rows.
class GradeDados : public QTableView {
    Q_OBJECT
public:
    GradeDados(data::DataSource& fonte, QWidget* parent);

    void setModel(QAbstractItemModel* model) override;
    // Moves the current cell off a hidden column onto the first shown one of its row.
    void mostraCelulaAtual();

private:
    void segueRegistro(int row);

    data::DataSource& m_fonte;
};

} // namespace r01::lookup
