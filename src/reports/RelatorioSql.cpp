#include "reports/RelatorioSql.h"

namespace r01::reports {

namespace {

template <std::size_t N>
QStringList linhas(const char* const (&texto)[N])
{
    QStringList lista;
    lista.reserve(qsizetype(N));
    for (const char* linha : texto)
        lista.append(QString::fromUtf8(linha));
    return lista;
}

} // namespace

QStringList RelatorioSql::linhaProducao()
{
    static const char* const texto[] = {
        "select /*PRG#8422*/ *",
        " from(",
        "select l.id_linha_producao,",
        "       l.codigo_empresa,",
        "       l.descricao descricao,",
        "       decode(l.codigo_empresa, ORVEK.PKG_ORVEK.Get_Empresa, 1, 2) campo_ordem",
        "from orvek_pcp.linha_producao l,",
        "     orvek_fis.empresa e",
        "where l.codigo_empresa = e.codigo_empresa",
        "  AND l.Ativa=1",
        "  AND ORVEK.PERMISSAO_EMPRESA( e.codigo_empresa) = 1",
        "  AND l.tipo_processo = 'M'",
        ")order by campo_ordem, descricao",
    };
    return linhas(texto);
}

// Read from the inside out: `recebimento` sums arrivals per lot and GTA (stage 1, in a
// per-animal and a pen-record variant), X classifies the head counts (stage 2, the two
// branches), the next level calls the lot functions once per lot and class (stage 3),
// TMP drops empty rows and merges rows that print alike (stage 4), X numbers the rows
// of each lot (stage 5), and Y keeps the lot columns on the lot's middle row (stage 6).
QStringList RelatorioSql::relatorio()
{
    static const char* const texto[] = {
        "SELECT Y.EMPRESA,",
        "       Y.CODIGO_EMPRESA,",
        "       Y.LINHA_PRODUCAO,",
        "       Y.P_DATA_ABATE,",
        "       Y.SEQUENCIA SEQUENCIA_QUEBRA,",
        "       DECODE(Y.INDICE_SEQUENCIA, ROUND(MAX(Y.INDICE_SEQUENCIA) OVER(PARTITION BY Y.SEQUENCIA) / 2), TO_CHAR(Y.SEQUENCIA), ' ') SEQUENCIA,",
        "       DECODE(Y.INDICE_SEQUENCIA, ROUND(MAX(Y.INDICE_SEQUENCIA) OVER(PARTITION BY Y.SEQUENCIA) / 2), Y.CURRAL, ' ') CURRAL,",
        "       DECODE(Y.INDICE_SEQUENCIA, ROUND(MAX(Y.INDICE_SEQUENCIA) OVER(PARTITION BY Y.SEQUENCIA) / 2), Y.DATA_CHEGADA, NULL) DATA_CHEGADA,",
        "       DECODE(Y.INDICE_SEQUENCIA, ROUND(MAX(Y.INDICE_SEQUENCIA) OVER(PARTITION BY Y.SEQUENCIA) / 2), Y.PECUARISTA, ' ') PECUARISTA,",
        "       DECODE(Y.INDICE_SEQUENCIA, ROUND(MAX(Y.INDICE_SEQUENCIA) OVER(PARTITION BY Y.SEQUENCIA) / 2), Y.PROPRIEDADE, ' ') PROPRIEDADE,",
        "       DECODE(Y.INDICE_SEQUENCIA, ROUND(MAX(Y.INDICE_SEQUENCIA) OVER(PARTITION BY Y.SEQUENCIA) / 2), Y.CIDADE, ' ') CIDADE,",
        "       Y.QUANTIDADE_BOI,",
        "       Y.QUANTIDADE_VACA,",
        "       Y.QUANTIDADE_TOTAL,",
        "       Y.SIGLA,",
        "       DECODE(Y.INDICE_SEQUENCIA, ROUND(MAX(Y.INDICE_SEQUENCIA) OVER(PARTITION BY Y.SEQUENCIA) / 2), Y.GTA, NULL) GTA,",
        "       DECODE(Y.INDICE_SEQUENCIA, ROUND(MAX(Y.INDICE_SEQUENCIA) OVER(PARTITION BY Y.SEQUENCIA) / 2), Y.QTDE_MOTIVO_NC, ' ') QTDE_MOTIVO_NC,",
        "       Y.USUARIO,",
        "       Y.INDICE_SEQUENCIA,",
        "       Y.SIF,",
        "       Y.PRIORIDADE",
        "  FROM (SELECT X.CODIGO_EMPRESA,",
        "               X.EMPRESA,",
        "               X.LINHA_PRODUCAO,",
        "               :DATA_ABATE P_DATA_ABATE,",
        "               X.SEQUENCIA,",
        "               X.CURRAL,",
        "               X.DATA_CHEGADA,",
        "               X.PECUARISTA,",
        "               X.PROPRIEDADE,",
        "               X.CIDADE,",
        "               X.QUANTIDADE_BOI,",
        "               X.QUANTIDADE_VACA,",
        "               (X.QUANTIDADE_BOI + X.QUANTIDADE_VACA) QUANTIDADE_TOTAL,",
        "               X.SIGLA,",
        "               X.GTA,",
        "               TRIM(X.QTDE_MOTIVO_NC) QTDE_MOTIVO_NC,",
        "               TRIM(USER) USUARIO,",
        "               ROW_NUMBER() OVER(PARTITION BY X.SEQUENCIA ORDER BY X.SEQUENCIA, X.PRIORIDADE, X.SIGLA) INDICE_SEQUENCIA,",
        "               'Serviço de Inspeção Federal - ' || X.LOCALIZACAO SIF,",
        "               X.PRIORIDADE",
        "          FROM (SELECT TMP.CODIGO_EMPRESA, TMP.EMPRESA, TMP.LOCALIZACAO, TMP.SIF, TMP.LINHA_PRODUCAO,",
        "                       TMP.SEQUENCIA, TMP.PECUARISTA, TMP.PROPRIEDADE, TMP.CIDADE, TMP.GTA, TMP.CURRAL,",
        "                       TMP.PRIORIDADE, TMP.SIGLA, TMP.QTDE_MOTIVO_NC, TMP.DATA_CHEGADA,",
        "                       SUM(TMP.QUANTIDADE_BOI) QUANTIDADE_BOI,",
        "                       SUM(TMP.QUANTIDADE_VACA) QUANTIDADE_VACA",
        "                  FROM (SELECT X.ID_LOTE_ABATE, X.CODIGO_EMPRESA, X.EMPRESA, X.LOCALIZACAO, X.SIF,",
        "                               X.SEQUENCIA, X.DATA, X.ID_ORDEM_COMPRA_GADO, X.LINHA_PRODUCAO, X.PECUARISTA,",
        "                               X.PROPRIEDADE, X.ID_PROPRIEDADE_RURAL, X.CIDADE, X.SIGLA, X.ID_DESTINO_ABATE,",
        "                               X.PRIORIDADE, X.DESTINO_ABATE,",
        "                               SUM(X.QUANTIDADE_BOI) QUANTIDADE_BOI,",
        "                               SUM(X.QUANTIDADE_VACA) QUANTIDADE_VACA,",
        "                               SUBSTR(ORVEK_PEC.PKG_REGISTRO_ABATE.GTA_LOTE_ABATE(X.ID_ORDEM_COMPRA_GADO, X.ID_LOTE_ABATE, :p_listar_gta_serie), 0, 500) GTA,",
        "                               ORVEK_PEC.PKG_LOTE_ABATE.CURRAIS(X.ID_LOTE_ABATE) CURRAL,",
        "                               ORVEK_PEC.PKG_DIA.MOTIVO_NC_PRE_ABATE(X.ID_ORDEM_COMPRA_GADO, X.ID_LOTE_ABATE, 0, X.DESTINO_ABATE) QTDE_MOTIVO_NC,",
        "                               max( to_date(X.DATA_CHEGADA,'dd/mm/yyyy hh24:mi') ) DATA_CHEGADA",
        "                          FROM (",
        // Stage 2, branch A: GTAs with per-animal records, each animal under its own class.
        "SELECT L.ID_LOTE_ABATE, L.ID_ORDEM_COMPRA_GADO, L.DATA, L.ID_DESTINO_ABATE DESTINO_ABATE,",
        "       E.CODIGO_EMPRESA, (E.CODIGO_EMPRESA || ' - ' || E.RAZAO_SOCIAL) EMPRESA,",
        "       CASE WHEN LI.SIF IS NOT NULL AND LI.LOCAL_PRODUCAO IS NOT NULL",
        "            THEN LI.SIF || ' - ' || LI.LOCAL_PRODUCAO",
        "            ELSE E.SIF || ' - ' || NVL(LI.LOCAL_PRODUCAO, (E.CIDADE || '-' || E.UF)) END LOCALIZACAO,",
        "       E.SIF, L.SEQUENCIA, LI.ID_LINHA_PRODUCAO || ' - ' || LI.DESCRICAO LINHA_PRODUCAO,",
        "       recebimento.PROPRIEDADE, recebimento.CIDADE, O.ID_PROPRIEDADE_RURAL,",
        "       DA.ID_DESTINO_ABATE, DA.SIGLA, NVL(DA.PRIORIDADE, 99) PRIORIDADE, recebimento.DATA_CHEGADA,",
        "       NVL(DECODE(SUBSTR(ORVEK_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE(L.ID_LOTE_ABATE), 0, 200), NULL, DECODE(O.ID_ENTIDADE_PROPRIETARIO, NULL, A.NOME, NULL), SUBSTR(ORVEK_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE(L.ID_LOTE_ABATE), 0, 200)), DECODE(SUBSTR(ORVEK_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA(O.ID_ORDEM_COMPRA_GADO), 0, 200), NULL, DECODE(O.ID_ENTIDADE_PROPRIETARIO, NULL, A.NOME, NULL), SUBSTR(ORVEK_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA(O.ID_ORDEM_COMPRA_GADO), 0, 200))) PECUARISTA,",
        "       DECODE(D.SEXO, 'M', 1, 0) QUANTIDADE_BOI,",
        "       DECODE(D.SEXO, 'F', 1, 0) QUANTIDADE_VACA",
        "  FROM (SELECT R1.ID_LOTE_ABATE, R1.ID_GTA, R1.DATA_CHEGADA,",
        "               PR.DESCRICAO PROPRIEDADE, CI.DESCRICAO || '-' || CI.UF CIDADE",
        "          FROM (SELECT l.id_lote_abate, g.id_gta,",
        "                       max(r.id_propriedade_rural) id_propriedade_rural,",
        "                       to_char(max(r.data_chegada),'dd/mm/yyyy hh24:mi') data_chegada",
        "                  FROM orvek_pec.lote_abate l, orvek_pec.lote_abate_curral lc,",
        "                       orvek_pec.item_recebimento_gado ir, orvek_pec.recebimento_gado r,",
        "                       orvek_pec.ordem_compra_gado oc, orvek_pec.gta g",
        "                 WHERE lc.id_lote_abate = l.id_lote_abate",
        "                   AND ir.id_item_recebimento_gado = lc.id_item_recebimento_gado",
        "                   AND r.id_recebimento_gado = ir.id_recebimento_gado",
        "                   AND oc.id_ordem_compra_gado = r.id_ordem_compra_gado",
        "                   AND g.id_recebimento_gado = r.id_recebimento_gado",
        "                   AND oc.id_linha_producao = :ID_LINHA_PRODUCAO",
        "                   AND lc.situacao = 'C'",
        "                   AND l.data = :DATA_ABATE",
        "                 GROUP BY l.id_lote_abate, g.id_gta) R1,",
        "               orvek_pec.propriedade_rural PR, orvek_fin.cep CE, orvek_fin.cidade CI",
        "         WHERE PR.ID_PROPRIEDADE_RURAL = R1.ID_PROPRIEDADE_RURAL",
        "           AND CE.CEP = PR.CEP",
        "           AND CI.ID_CIDADE = CE.CODIGO_CIDADE) recebimento,",
        "       ORVEK_PEC.LOTE_ABATE L, ORVEK_PEC.ORDEM_COMPRA_GADO O, ORVEK_PCP.LINHA_PRODUCAO LI,",
        "       ORVEK_FIS.EMPRESA E, ORVEK_PEC.DESTINO_ABATE DA, ORVEK_VEN.ENTIDADE A, ORVEK_PEC.DIA D",
        " WHERE L.ID_LOTE_ABATE = recebimento.ID_LOTE_ABATE",
        "   AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO",
        "   AND LI.ID_LINHA_PRODUCAO = O.ID_LINHA_PRODUCAO",
        "   AND E.CODIGO_EMPRESA = O.CODIGO_EMPRESA",
        "   AND A.ID_ENTIDADE(+) = O.ID_ENTIDADE_ACESSOR",
        "   AND L.DATA = :DATA_ABATE",
        "   AND LI.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO",
        "   AND DA.CLASSIFICACAO_RASTREABILIDADE IS NOT NULL",
        "   AND D.ID_GTA = recebimento.ID_GTA",
        "   AND DA.ID_DESTINO_ABATE = ORVEK_PEC.PKG_HISTORICO_ANOMALIA_DIA.RETORNA_PROXIMA_PROCEDENCIA(recebimento.ID_GTA, D.ID_DIA, L.ID_LOTE_ABATE)",
        "UNION ALL",
        // Stage 2, branch B: GTAs without per-animal records, counted from the pens by species sex.
        "SELECT L.ID_LOTE_ABATE, L.ID_ORDEM_COMPRA_GADO, L.DATA, L.ID_DESTINO_ABATE DESTINO_ABATE,",
        "       E.CODIGO_EMPRESA, (E.CODIGO_EMPRESA || ' - ' || E.RAZAO_SOCIAL) EMPRESA,",
        "       CASE WHEN LI.SIF IS NOT NULL AND LI.LOCAL_PRODUCAO IS NOT NULL",
        "            THEN LI.SIF || ' - ' || LI.LOCAL_PRODUCAO",
        "            ELSE E.SIF || ' - ' || NVL(LI.LOCAL_PRODUCAO, (E.CIDADE || '-' || E.UF)) END LOCALIZACAO,",
        "       E.SIF, L.SEQUENCIA, LI.ID_LINHA_PRODUCAO || ' - ' || LI.DESCRICAO LINHA_PRODUCAO,",
        "       recebimento.PROPRIEDADE, recebimento.CIDADE, O.ID_PROPRIEDADE_RURAL,",
        "       DA.ID_DESTINO_ABATE, DA.SIGLA, NVL(DA.PRIORIDADE, 99) PRIORIDADE, recebimento.DATA_CHEGADA,",
        "       NVL(DECODE(SUBSTR(ORVEK_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE(L.ID_LOTE_ABATE), 0, 200), NULL, DECODE(O.ID_ENTIDADE_PROPRIETARIO, NULL, A.NOME, NULL), SUBSTR(ORVEK_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE(L.ID_LOTE_ABATE), 0, 200)), DECODE(SUBSTR(ORVEK_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA(O.ID_ORDEM_COMPRA_GADO), 0, 200), NULL, DECODE(O.ID_ENTIDADE_PROPRIETARIO, NULL, A.NOME, NULL), SUBSTR(ORVEK_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA(O.ID_ORDEM_COMPRA_GADO), 0, 200))) PECUARISTA,",
        "       recebimento.QUANTIDADE_BOI,",
        "       recebimento.QUANTIDADE_VACA",
        "  FROM (SELECT R1.ID_LOTE_ABATE, R1.ID_GTA, R1.DATA_CHEGADA, R1.QUANTIDADE_BOI, R1.QUANTIDADE_VACA,",
        "               PR.DESCRICAO PROPRIEDADE, CI.DESCRICAO || '-' || CI.UF CIDADE",
        "          FROM (SELECT l.id_lote_abate, g.id_gta,",
        "                       max(r.id_propriedade_rural) id_propriedade_rural,",
        "                       to_char(max(r.data_chegada),'dd/mm/yyyy hh24:mi') data_chegada,",
        "                       sum(decode(es.sexo, 'M', nvl(lc.quantidade,0)+nvl(lc.quantidade_rejeitado,0)+nvl(lc.quantidade_emergencia,0)+nvl(lc.quantidade_morto,0), 0)) quantidade_boi,",
        "                       sum(decode(es.sexo, 'F', nvl(lc.quantidade,0)+nvl(lc.quantidade_rejeitado,0)+nvl(lc.quantidade_emergencia,0)+nvl(lc.quantidade_morto,0), 0)) quantidade_vaca",
        "                  FROM orvek_pec.lote_abate l, orvek_pec.lote_abate_curral lc,",
        "                       orvek_pec.item_recebimento_gado ir, orvek_pec.recebimento_gado r,",
        "                       orvek_pec.ordem_compra_gado oc, orvek_pec.gta g, orvek_pec.especie_gado es",
        "                 WHERE lc.id_lote_abate = l.id_lote_abate",
        "                   AND ir.id_item_recebimento_gado = lc.id_item_recebimento_gado",
        "                   AND r.id_recebimento_gado = ir.id_recebimento_gado",
        "                   AND oc.id_ordem_compra_gado = r.id_ordem_compra_gado",
        "                   AND g.id_recebimento_gado = r.id_recebimento_gado",
        "                   AND es.id_especie_gado = ir.id_especie_gado",
        "                   AND oc.id_linha_producao = :ID_LINHA_PRODUCAO",
        "                   AND lc.situacao = 'C'",
        "                   AND l.data = :DATA_ABATE",
        "                 GROUP BY l.id_lote_abate, g.id_gta) R1,",
        "               orvek_pec.propriedade_rural PR, orvek_fin.cep CE, orvek_fin.cidade CI",
        "         WHERE PR.ID_PROPRIEDADE_RURAL = R1.ID_PROPRIEDADE_RURAL",
        "           AND CE.CEP = PR.CEP",
        "           AND CI.ID_CIDADE = CE.CODIGO_CIDADE) recebimento,",
        "       ORVEK_PEC.LOTE_ABATE L, ORVEK_PEC.ORDEM_COMPRA_GADO O, ORVEK_PCP.LINHA_PRODUCAO LI,",
        "       ORVEK_FIS.EMPRESA E, ORVEK_PEC.DESTINO_ABATE DA, ORVEK_VEN.ENTIDADE A",
        " WHERE L.ID_LOTE_ABATE = recebimento.ID_LOTE_ABATE",
        "   AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO",
        "   AND LI.ID_LINHA_PRODUCAO = O.ID_LINHA_PRODUCAO",
        "   AND E.CODIGO_EMPRESA = O.CODIGO_EMPRESA",
        "   AND A.ID_ENTIDADE(+) = O.ID_ENTIDADE_ACESSOR",
        "   AND L.DATA = :DATA_ABATE",
        "   AND LI.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO",
        "   AND DA.CLASSIFICACAO_RASTREABILIDADE IS NOT NULL",
        "   AND not exists (select 1 from orvek_pec.dia d where d.id_gta = recebimento.id_gta)",
        "   AND DA.ID_DESTINO_ABATE = ORVEK_PEC.PKG_HISTORICO_ANOMALIA_DIA.RETORNA_PROXIMA_PROCEDENCIA(recebimento.ID_GTA, 0, L.ID_LOTE_ABATE)",
        "                               ) X",
        "                 GROUP BY X.ID_LOTE_ABATE, X.CODIGO_EMPRESA, X.EMPRESA, X.LOCALIZACAO, X.SIF,",
        "                          X.SEQUENCIA, X.DATA, X.ID_ORDEM_COMPRA_GADO, X.LINHA_PRODUCAO, X.PECUARISTA,",
        "                          X.PROPRIEDADE, X.ID_PROPRIEDADE_RURAL, X.CIDADE, X.SIGLA, X.ID_DESTINO_ABATE,",
        "                          X.PRIORIDADE, X.DESTINO_ABATE) TMP",
        "                 WHERE (nvl(QUANTIDADE_BOI,0) > 0 or nvl(QUANTIDADE_VACA,0) > 0)",
        "                 GROUP BY TMP.CODIGO_EMPRESA, TMP.EMPRESA, TMP.LOCALIZACAO, TMP.SIF, TMP.LINHA_PRODUCAO,",
        "                          TMP.SEQUENCIA, TMP.PECUARISTA, TMP.PROPRIEDADE, TMP.CIDADE, TMP.GTA, TMP.CURRAL,",
        "                          TMP.PRIORIDADE, TMP.SIGLA, TMP.QTDE_MOTIVO_NC, TMP.DATA_CHEGADA) X) Y",
    };
    return linhas(texto);
}

QStringList RelatorioSql::legendaHabilitacoes()
{
    static const char* const texto[] = {
        "SELECT DA.PRIORIDADE, DA.SIGLA, DA.DESCRICAO, SUM(CL.NUMERO) QTDE",
        "  FROM ORVEK_PEC.DESTINO_ABATE DA, ORVEK.CLAUSULA_IN CL",
        " WHERE CL.CARACTER = DA.SIGLA",
        "   AND CL.CHAVE = 4",
        " GROUP BY DA.PRIORIDADE, DA.SIGLA, DA.DESCRICAO",
        " ORDER BY DA.PRIORIDADE",
    };
    return linhas(texto);
}

// Four sources, each summed per reason, then summed across the sources: disqualified
// animals seen at the pens (left out when their GTA is disqualified for the same
// reason), animals without records ('SB'), disqualified GTAs with their whole head
// count once per reason of their history, and sanitary slaughter: each record of a lot
// joined to the lot's slaughter records, counting those whose class is traceable.
QStringList RelatorioSql::legendaMotivos()
{
    static const char* const texto[] = {
        "SELECT T.MOTIVO, T.DESCRICAO, SUM(T.QTDE) QTDE",
        "  FROM (",
        "        SELECT 'DIA' ORIGEM, M.SIGLA MOTIVO, M.DESCRICAO, COUNT(*) QTDE",
        "          FROM ORVEK_PEC.DIA D, ORVEK_PEC.HISTORICO_ANOMALIA_DIA HD, ORVEK_PEC.MOTIVO_DESCLASSIFICACAO M",
        "         WHERE d.desclassificado = 1",
        "           AND HD.ID_DIA = D.ID_DIA",
        "           AND M.SIGLA = HD.MOTIVO_DESCLASSIFICACAO",
        "           AND M.VISIB_CURRAL = 1",
        "           AND D.ID_GTA IN (SELECT G.ID_GTA",
        "                              FROM ORVEK_PEC.GTA G, ORVEK_PEC.RECEBIMENTO_GADO R,",
        "                                   ORVEK_PEC.ITEM_RECEBIMENTO_GADO IR, ORVEK_PEC.LOTE_ABATE_CURRAL LC,",
        "                                   ORVEK_PEC.LOTE_ABATE L, ORVEK_PEC.ORDEM_COMPRA_GADO O",
        "                             WHERE R.ID_RECEBIMENTO_GADO = G.ID_RECEBIMENTO_GADO",
        "                               AND IR.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO",
        "                               AND LC.ID_ITEM_RECEBIMENTO_GADO = IR.ID_ITEM_RECEBIMENTO_GADO",
        "                               AND L.ID_LOTE_ABATE = LC.ID_LOTE_ABATE",
        "                               AND O.ID_ORDEM_COMPRA_GADO = R.ID_ORDEM_COMPRA_GADO",
        "                               AND L.DATA = :DATA_ABATE",
        "                               AND O.ID_LINHA_PRODUCAO = :id_linha_producao)",
        "           AND NOT EXISTS (SELECT 1",
        "                             FROM ORVEK_PEC.GTA G1, ORVEK_PEC.MOTIVO_DESCLASSIFICACAO M1",
        "                            WHERE G1.ID_GTA = D.ID_GTA",
        "                              AND G1.desclassificado = 1",
        "                              AND M1.SIGLA = G1.MOTIVO_DESCLASSIFICACAO",
        "                              AND G1.MOTIVO_DESCLASSIFICACAO = D.MOTIVO_DESCLASSIFICACAO)",
        "         GROUP BY M.SIGLA, M.DESCRICAO",
        "        UNION ALL",
        "        SELECT 'SEM_DIA' ORIGEM, M.SIGLA MOTIVO, M.DESCRICAO, SUM(S.CABECAS - S.REGISTROS) QTDE",
        "          FROM (SELECT G.ID_GTA,",
        "                       NVL(G.FAIXA1_M,0) + NVL(G.FAIXA2_M,0) + NVL(G.FAIXA3_M,0) + NVL(G.FAIXA4_M,0) + NVL(G.FAIXA5_M,0)",
        "                     + NVL(G.FAIXA1_F,0) + NVL(G.FAIXA2_F,0) + NVL(G.FAIXA3_F,0) + NVL(G.FAIXA4_F,0) + NVL(G.FAIXA5_F,0) CABECAS,",
        "                       (SELECT COUNT(*) FROM ORVEK_PEC.DIA D WHERE D.ID_GTA = G.ID_GTA) REGISTROS",
        "                  FROM ORVEK_PEC.GTA G, ORVEK_PEC.LOTE_ABATE L, ORVEK_PEC.ORDEM_COMPRA_GADO O",
        "                 WHERE L.ID_LOTE_ABATE = G.ID_LOTE_ABATE",
        "                   AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO",
        "                   AND L.DATA = :DATA_ABATE",
        "                   AND O.ID_LINHA_PRODUCAO = :id_linha_producao",
        "                   AND g.desclassificado = 0) S,",
        "               ORVEK_PEC.MOTIVO_DESCLASSIFICACAO M",
        "         WHERE M.SIGLA = 'SB'",
        "           AND S.REGISTROS > 0",
        "           AND S.REGISTROS < S.CABECAS",
        "         GROUP BY M.SIGLA, M.DESCRICAO",
        "        UNION ALL",
        "        SELECT 'GTA' ORIGEM, M.SIGLA MOTIVO, M.DESCRICAO,",
        "               SUM(NVL(G.FAIXA1_M,0) + NVL(G.FAIXA2_M,0) + NVL(G.FAIXA3_M,0) + NVL(G.FAIXA4_M,0) + NVL(G.FAIXA5_M,0)",
        "                 + NVL(G.FAIXA1_F,0) + NVL(G.FAIXA2_F,0) + NVL(G.FAIXA3_F,0) + NVL(G.FAIXA4_F,0) + NVL(G.FAIXA5_F,0)) QTDE",
        "          FROM ORVEK_PEC.GTA G, ORVEK_PEC.LOTE_ABATE L, ORVEK_PEC.ORDEM_COMPRA_GADO O,",
        "               (SELECT DISTINCT HG.ID_GTA, HG.MOTIVO_DESCLASSIFICACAO",
        "                  FROM ORVEK_PEC.HISTORICO_ANOMALIA_GTA HG) H,",
        "               ORVEK_PEC.MOTIVO_DESCLASSIFICACAO M",
        "         WHERE L.ID_LOTE_ABATE = G.ID_LOTE_ABATE",
        "           AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO",
        "           AND L.DATA = :DATA_ABATE",
        "           AND O.ID_LINHA_PRODUCAO = :id_linha_producao",
        "           AND g.desclassificado = 1",
        "           AND H.ID_GTA = G.ID_GTA",
        "           AND M.SIGLA = H.MOTIVO_DESCLASSIFICACAO",
        "         GROUP BY M.SIGLA, M.DESCRICAO",
        "        UNION ALL",
        "        SELECT 'ABATE SANITARIO' ORIGEM, TO_CHAR(MS.ID_MOTIVO_ABATE_SANITARIO) MOTIVO, MS.DESCRICAO, COUNT(*) QTDE",
        "          FROM ORVEK_PEC.ABATE_SANITARIO AB, ORVEK_PEC.LOTE_ABATE LA, ORVEK_PEC.ORDEM_COMPRA_GADO O,",
        "               ORVEK_PEC.REGISTRO_ABATE R, ORVEK_PEC.DESTINO_ABATE DA, ORVEK_PEC.MOTIVO_ABATE_SANITARIO MS",
        "         WHERE LA.ID_LOTE_ABATE = AB.ID_LOTE_ABATE",
        "           AND O.ID_ORDEM_COMPRA_GADO = LA.ID_ORDEM_COMPRA_GADO",
        "           AND LA.DATA = :DATA_ABATE",
        "           AND O.ID_LINHA_PRODUCAO = :id_linha_producao",
        "           AND R.ID_LOTE_ABATE = LA.ID_LOTE_ABATE",
        "           AND DA.ID_DESTINO_ABATE = NVL(R.PROCEDENCIA_CURRAL, LA.ID_DESTINO_ABATE)",
        "           AND DA.CLASSIFICACAO_RASTREABILIDADE IS NOT NULL",
        "           AND MS.ID_MOTIVO_ABATE_SANITARIO = AB.ID_MOTIVO_ABATE_SANITARIO",
        "         GROUP BY MS.ID_MOTIVO_ABATE_SANITARIO, MS.DESCRICAO",
        "       ) T",
        " GROUP BY T.MOTIVO, T.DESCRICAO",
        "HAVING SUM(T.QTDE) > 0",
        " ORDER BY T.MOTIVO",
    };
    return linhas(texto);
}

QStringList RelatorioSql::dataEmissao()
{
    return {QStringLiteral("select data_emissao_relatorio"), QStringLiteral("  from orvek_pec.parametros"),
            QStringLiteral("  where codigo_empresa = :codigo_empresa")};
}

QStringList RelatorioSql::insereClausulaIn()
{
    return {QStringLiteral("INSERT INTO ORVEK.CLAUSULA_IN ( CHAVE , CARACTER, NUMERO)"),
            QStringLiteral("VALUES ( :CHAVE , :HABILITACAO, :QTDE )")};
}

} // namespace r01::reports
