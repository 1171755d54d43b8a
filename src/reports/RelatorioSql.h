#pragma once

#include <QStringList>

namespace r01::reports {

// The report's statements, held as fixed lines of Oracle-dialect text so that the same
// text runs on the host's database and, translated, on the stand-in. Values always
// travel as bound parameters.
struct RelatorioSql {
    // The production lines the user may see, the current company's first.
    static QStringList linhaProducao();
    // The report rows for :ID_LINHA_PRODUCAO, :DATA_ABATE and :p_listar_gta_serie.
    static QStringList relatorio();
    // "Habilitações": the key-4 rows of the keyed IN-list summed per destination class.
    static QStringList legendaHabilitacoes();
    // "Motivos de Desclassificação" for :DATA_ABATE and :id_linha_producao.
    static QStringList legendaMotivos();
    // The company parameter that says whether the footer shows the emission date.
    static QStringList dataEmissao();
    // One keyed IN-list row.
    static QStringList insereClausulaIn();
};

} // namespace r01::reports
