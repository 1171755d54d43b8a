#include "PlantaTeste.h"

#include "hostdb/StandInFiles.h"

const QDate PlantaTeste::kDia(2025, 3, 5);

namespace {

const QVariant null;

QString dbDia(const QDate& dia, const QString& hora = QStringLiteral("00:00:00"))
{
    return dia.toString(QStringLiteral("yyyy-MM-dd ")) + hora;
}

} // namespace

PlantaTeste::PlantaTeste() : m_w(r01::hostdb::createStandInFiles(m_dir.path()))
{
    r01::hostdb::addUser(*m_w, QStringLiteral("TESTE"), QStringLiteral("Senha1"), {1});
    r01::hostdb::addRole(*m_w, QStringLiteral("ORVEK_USER"), QStringLiteral("Papel1"));
    m_w->insert(QStringLiteral("ORVEK_FIS.EMPRESA"), {1, "Frigorífico Teste", "1234", "Barretos", "SP", null});
    linha({kLinha, 1, "Linha Bovinos", "4567", "Barretos", 1, "M"});
    m_w->insert(QStringLiteral("ORVEK_FIN.CIDADE"), {1, "Barretos", "SP"});
    m_w->insert(QStringLiteral("ORVEK_FIN.CEP"), {"14780000", 1, null});
    m_w->insert(QStringLiteral("ORVEK_FIN.CEP"), {"14999999", 99, null}); // a town that does not exist
    row("ESPECIE_GADO", {1, "Boi", "M"});
    row("ESPECIE_GADO", {2, "Vaca", "F"});
    const char* const classes[][3] = {{"UE", "União Europeia", "S"}, {"CH", "Chile", "S"},
                                      {"RU", "Rússia", "S"},         {"MI", "Mercado Interno", "S"},
                                      {"HL", "Hilton", "S"},         {"CN", "China", "S"},
                                      {"NT", "Não rastreado", nullptr}};
    for (int i = 0; i < 7; ++i)
        row("DESTINO_ABATE", {i + 1, classes[i][0], QString::fromUtf8(classes[i][1]), i + 1,
                              classes[i][2] ? QVariant(classes[i][2]) : null});
    row("PROPRIEDADE_RURAL", {1, "Fazenda Santa Rita", "14780000", null});
    row("PROPRIEDADE_RURAL", {2, "Fazenda Sem CEP", null, null});
    row("PROPRIEDADE_RURAL", {3, "Fazenda Sem Cidade", "14999999", null});
    row("MOTIVO_DESCLASSIFICACAO", {"SB", "Animal sem DIA", 1});
    row("MOTIVO_DESCLASSIFICACAO", {"BD", "Brinco danificado", 1});
    row("MOTIVO_DESCLASSIFICACAO", {"DI", "Documentação irregular", 1});
    row("MOTIVO_DESCLASSIFICACAO", {"OC", "Oculto no curral", 0});
}

PlantaTeste::~PlantaTeste() = default;

void PlantaTeste::linha(const QVariantList& values)
{
    m_w->insert(QStringLiteral("ORVEK_PCP.LINHA_PRODUCAO"), values);
}

void PlantaTeste::entidade(int id, const QString& nome)
{
    m_w->insert(QStringLiteral("ORVEK_VEN.ENTIDADE"), {id, nome, null});
}

void PlantaTeste::row(const char* table, const QVariantList& values)
{
    m_w->insert(QStringLiteral("ORVEK_PEC.") + QLatin1String(table), values);
}

void PlantaTeste::exec(const QString& sql)
{
    m_w->exec(sql);
}

PlantaTeste::Lote PlantaTeste::lote(int sequencia, int classePropria, const QVariant& pecuaristaLote,
                                    const QVariant& acessor, const QVariant& proprietario, int fazenda,
                                    const QString& chegada, const QDate& dia)
{
    Lote l{++m_next, ++m_next, 0};
    row("ORDEM_COMPRA_GADO", {l.ordem, 1, kLinha, dbDia(dia.addDays(-3)), acessor, proprietario, fazenda});
    row("LOTE_ABATE", {l.id, l.ordem, sequencia, dbDia(dia), classePropria, pecuaristaLote});
    m_classePropria.insert(l.id, classePropria);
    l.recebimento = recebimento(l, fazenda, chegada);
    return l;
}

int PlantaTeste::recebimento(const Lote& lote, int fazenda, const QString& chegada)
{
    const int id = ++m_next;
    row("RECEBIMENTO_GADO", {id, lote.ordem, fazenda, dbDia(kDia, chegada)});
    curral(lote, id, 1, {0, null, null, null});
    return id;
}

void PlantaTeste::curral(const Lote& lote, int recebimento, int especie, const QVariantList& quantidades,
                         const QString& situacao)
{
    const int item = ++m_next;
    row("ITEM_RECEBIMENTO_GADO", {item, recebimento, especie, 1});
    row("LOTE_ABATE_CURRAL", QVariantList{++m_next, lote.id, item, QStringLiteral("C%1").arg(item % 50), situacao}
                                 + quantidades);
}

int PlantaTeste::gtaComAnimais(const Lote& lote, int recebimento, int classe, int machos, int femeas,
                               const QVariant& desclassificado, int numero)
{
    const int gta = ++m_next;
    row("GTA", {gta, recebimento, lote.id, "SP", "A", numero ? numero : gta, 0, null, machos, null, null, null, null,
                femeas, null, null, null, null});
    for (int i = 0; i < machos + femeas; ++i) {
        const int dia = ++m_next;
        const bool fora = i == 0 && !desclassificado.isNull();
        row("DIA", {dia, gta, QStringLiteral("105%1").arg(dia, 12, 10, QLatin1Char('0')), i < machos ? "M" : "F",
                    fora ? 1 : 0, fora ? desclassificado : null});
        if (classe != m_classePropria.value(lote.id) || fora)
            row("HISTORICO_ANOMALIA_DIA", {++m_next, dia, dbDia(kDia, QStringLiteral("01:00:00")),
                                           fora ? desclassificado : null, classe});
    }
    return gta;
}

int PlantaTeste::gtaSemAnimais(const Lote& lote, int recebimento, const QVariant& classe, int numero)
{
    const int gta = ++m_next;
    row("GTA", {gta, recebimento, lote.id, "SP", "B", numero ? numero : gta, 0, null, 1, null, null, null, null,
                null, null, null, null, null});
    if (!classe.isNull())
        row("HISTORICO_ANOMALIA_GTA", {++m_next, gta, dbDia(kDia, QStringLiteral("01:00:00")), null, classe});
    return gta;
}

void PlantaTeste::commit()
{
    m_w->exec(QStringLiteral("COMMIT"));
    m_w.reset();
}

QByteArray PlantaTeste::connectionText() const
{
    return QStringLiteral("SERVER NAME=%1\nUSER NAME=TESTE\nPASSWORD=Senha1\nDEFAULT COMPANY=1\n"
                          "ROLE NAME=ORVEK_USER\nROLE PASSWORD=Papel1\n")
        .arg(m_dir.path())
        .toUtf8();
}
