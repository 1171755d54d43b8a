#include "module/ModuleStatements.h"

#include "datamodule/GlobalSql.h"
#include "datamodule/RuntimeSettings.h"
#include "lookup/SentencaPesquisa.h"
#include "platform/data/Params.h"
#include "reports/RelatorioSql.h"

namespace r01::module {

namespace {

// A caller's statement such as the family's forms hand to the lookup dialogs.
const QString kExemploPesquisa = QStringLiteral("SELECT SIGLA, DESCRICAO FROM ORVEK_PEC.DESTINO_ABATE");

QStringList pesquisaComCondicao()
{
    using lookup::SentencaPesquisa;
    QStringList linhas = SentencaPesquisa::envolve(kExemploPesquisa, QStringLiteral("SIGLA"));
    SentencaPesquisa::colocaCondicao(
        linhas, SentencaPesquisa::linhaCondicao(
                    SentencaPesquisa::expressaoColuna(QStringLiteral("DESCRICAO"), lookup::Caixa::Maiusculas),
                    SentencaPesquisa::predicado(QStringLiteral("Contendo"), QStringLiteral("x"))));
    return linhas;
}

} // namespace

QList<ModuleStatement> moduleStatements(const RuntimeSettings& settings)
{
    using reports::RelatorioSql;
    using lookup::SentencaPesquisa;
    const std::pair<const char*, QStringList> sent[] = {
        {"session: role", {settings.roleStatement()}},
        {"session: national-language parameters", GlobalSql::nlsParameters()},
        {"session: company", GlobalSql::setEmpresa()},
        {"routine: company logo", GlobalSql::logotipoEmpresa()},
        {"routine: server clock", GlobalSql::dataHoraServidor()},
        {"routine: keyed IN-list delete", GlobalSql::limpaClausulaIn()},
        {"report: production lines", RelatorioSql::linhaProducao()},
        {"report: rows", RelatorioSql::relatorio()},
        {"report: keyed IN-list insert", RelatorioSql::insereClausulaIn()},
        {"report: emission-date parameter", RelatorioSql::dataEmissao()},
        {"report: Habilitações legend", RelatorioSql::legendaHabilitacoes()},
        {"report: Motivos de Desclassificação legend", RelatorioSql::legendaMotivos()},
        {"lookup: single selection, opened", SentencaPesquisa::envolve(kExemploPesquisa, QStringLiteral("SIGLA"))},
        {"lookup: single selection, searched", pesquisaComCondicao()},
        {"lookup: multiple selection, opened", SentencaPesquisa::envolveComAlias(kExemploPesquisa)},
    };
    QList<ModuleStatement> all;
    for (const auto& [name, lines] : sent) {
        ModuleStatement s{QString::fromUtf8(name), lines, {}};
        s.binds = data::Params::scanNames(s.text());
        all.append(s);
    }
    return all;
}

} // namespace r01::module
