#include "lookup/ColunasFixas.h"

#include "platform/core/Error.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/ui/HandlerGuard.h"

namespace r01::lookup {

ColunasFixas::ColunasFixas(data::DataSource& fonte, QObject* parent) : QAbstractTableModel(parent), m_fonte(fonte)
{
    resolveCampos();
    connect(&m_fonte, &QAbstractItemModel::modelAboutToBeReset, this, &ColunasFixas::beginResetModel);
    connect(&m_fonte, &QAbstractItemModel::modelReset, this, [this] {
        resolveCampos();
        endResetModel();
    });
    connect(&m_fonte, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
                emit dataChanged(index(from.row(), 0), index(to.row(), kColunas - 1));
            });
}

void ColunasFixas::vincula(int coluna, const QString& campo)
{
    if (coluna < 0 || coluna >= kColunas)
        throw Error(QStringLiteral("The grid has no column %1 for the result column %2").arg(coluna).arg(campo));
    m_campos[std::size_t(coluna)] = campo;
    m_semTitulo[std::size_t(coluna)] = false;
    resolveCampos();
    emit headerDataChanged(Qt::Horizontal, coluna, coluna);
}

void ColunasFixas::apagaTitulo(int coluna)
{
    m_semTitulo[std::size_t(coluna)] = true;
    emit headerDataChanged(Qt::Horizontal, coluna, coluna);
}

void ColunasFixas::resolveCampos()
{
    const data::ClientDataSet* dados = m_fonte.dataSet();
    const bool ativo = dados && dados->isActive();
    for (std::size_t c = 0; c < kColunas; ++c) {
        m_fonteDe[c] = -1;
        if (!ativo || m_campos[c].isEmpty())
            continue;
        const QList<data::FieldDef>& defs = dados->fieldDefs();
        for (int i = 0; i < defs.size() && m_fonteDe[c] < 0; ++i) {
            if (defs[i].name.compare(m_campos[c], Qt::CaseInsensitive) == 0)
                m_fonteDe[c] = i;
        }
    }
}

int ColunasFixas::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_fonte.rowCount();
}

int ColunasFixas::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColunas;
}

QVariant ColunasFixas::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::ForegroundRole || role == Qt::BackgroundRole)
        return m_cores ? m_cores(index, role) : QVariant();
    const int fonte = colunaFonte(index.column());
    if (index.column() == kSelecao) {
        if (role == Qt::CheckStateRole)
            return marcada(index.row()) ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return role == Qt::EditRole && fonte >= 0 ? m_fonte.data(m_fonte.index(index.row(), fonte), role) : QVariant();
    }
    if (fonte < 0)
        return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    return m_fonte.data(m_fonte.index(index.row(), fonte), role);
}

bool ColunasFixas::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != kSelecao || role != Qt::CheckStateRole)
        return false;
    return ui::HandlerGuard::run([&] { marca(index.row(), value.toInt() == Qt::Checked); });
}

Qt::ItemFlags ColunasFixas::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == kSelecao && colunaFonte(kSelecao) >= 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant ColunasFixas::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < kColunas) {
        if (role == Qt::DisplayRole)
            return m_semTitulo[std::size_t(section)] ? QString() : m_campos[std::size_t(section)];
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

QVariant ColunasFixas::valorMarca(bool ligada, const QVariant& atual)
{
    QVariant valor(ligada ? 1 : 0);
    if (atual.isValid() && atual.metaType() != valor.metaType())
        valor.convert(atual.metaType());
    return valor;
}

void ColunasFixas::marca(int row, bool ligada)
{
    data::ClientDataSet* dados = m_fonte.dataSet();
    const int fonte = colunaFonte(kSelecao);
    if (!dados || fonte < 0)
        return;
    dados->setRecNo(row + 1);
    data::Field& campo = dados->field(fonte);
    const QVariant valor = valorMarca(ligada, campo.value());
    dados->edit();
    campo.setValue(valor);
    dados->post();
}

bool ColunasFixas::marcada(int row) const
{
    const int fonte = colunaFonte(kSelecao);
    if (fonte < 0)
        return false;
    return lidaComoMarcada(m_fonte.data(m_fonte.index(row, fonte), Qt::DisplayRole).toString());
}

void ColunasFixas::marcaTodas(const std::function<bool(bool)>& novaMarca)
{
    data::ClientDataSet* dados = m_fonte.dataSet();
    const int fonte = colunaFonte(kSelecao);
    if (!dados || fonte < 0)
        return;
    const data::FieldType tipo = dados->fieldDefs()[fonte].type;
    dados->setColumn(fonte, [&](const QVariant& atual) {
        return valorMarca(novaMarca(lidaComoMarcada(data::Field::displayText(atual, tipo))), atual);
    });
}

} // namespace r01::lookup
