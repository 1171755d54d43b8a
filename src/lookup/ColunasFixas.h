#pragma once

#include <QAbstractTableModel>
#include <array>
#include <functional>

namespace r01::data {
class DataSource;
}

namespace r01::lookup {

// A fixed set of grid columns over a data source's rows. Each column is bound to a
// result column by name (resolved at every opening; an unknown name shows nothing) and
// shows its header. Column 0 is a check box: ticked when its value reads "1"; ticking it
// writes 1 or 0 into the record in memory. Nothing is copied: every read goes to the source.
class ColunasFixas : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kColunas = 11;
    static constexpr int kSelecao = 0;

    // A cell's colour for ForegroundRole or BackgroundRole; an invalid value for none.
    using Cores = std::function<QVariant(const QModelIndex& index, int role)>;

    explicit ColunasFixas(data::DataSource& fonte, QObject* parent = nullptr);

    // The handler that colours the cells; it must not raise, as the view asks while painting.
    void setCores(Cores cores) { m_cores = std::move(cores); }

    // Raises Error for a column the grid does not have.
    void vincula(int coluna, const QString& campo);
    QString campo(int coluna) const { return m_campos[std::size_t(coluna)]; }
    // The header stays blank until the column is bound again.
    void apagaTitulo(int coluna);
    // The source column behind a grid column; -1 when its name is not in the result.
    int colunaFonte(int coluna) const { return m_fonteDe[std::size_t(coluna)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Writes 1 or 0 into the check box column of a row's record and stores the record.
    void marca(int row, bool marcada);
    bool marcada(int row) const;
    // Every row's check box from its current state at once, with one change for the view;
    // the current record stays where it was.
    void marcaTodas(const std::function<bool(bool)>& novaMarca);

private:
    void resolveCampos();
    // A check box's value in the type the column already holds.
    static QVariant valorMarca(bool ligada, const QVariant& atual);
    static bool lidaComoMarcada(const QString& texto) { return texto == QLatin1String("1"); }

    data::DataSource& m_fonte;
    Cores m_cores;
    std::array<QString, kColunas> m_campos;
    std::array<bool, kColunas> m_semTitulo{};
    std::array<int, kColunas> m_fonteDe{};
};

} // namespace r01::lookup
