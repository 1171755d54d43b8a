#include "SqliteFixture.h"

#include "platform/sql/Parser.h"
#include "platform/sql/TranslationError.h"

#include <QTest>

using namespace r01;
using namespace r01::sql;

Q_DECLARE_METATYPE(r01::sql::ValueType)

namespace {

// A reconstruction of the report's six-stage query: every construct it relies on.
const char* const kReportQuery = R"(SELECT Y.EMPRESA, Y.CODIGO_EMPRESA, Y.LINHA_PRODUCAO, Y.P_DATA_ABATE,
       Y.SEQUENCIA SEQUENCIA_QUEBRA,
       CASE WHEN Y.INDICE_SEQUENCIA = ROUND(MAX(Y.INDICE_SEQUENCIA) OVER(PARTITION BY Y.SEQUENCIA) / 2)
            THEN TO_CHAR(Y.SEQUENCIA) ELSE ' ' END SEQUENCIA,
       DECODE(Y.INDICE_SEQUENCIA, ROUND(MAX(Y.INDICE_SEQUENCIA) OVER(PARTITION BY Y.SEQUENCIA) / 2), Y.CURRAL, ' ') CURRAL,
       DECODE(Y.INDICE_SEQUENCIA, ROUND(MAX(Y.INDICE_SEQUENCIA) OVER(PARTITION BY Y.SEQUENCIA) / 2), Y.DATA_CHEGADA, NULL) DATA_CHEGADA,
       DECODE(Y.INDICE_SEQUENCIA, ROUND(MAX(Y.INDICE_SEQUENCIA) OVER(PARTITION BY Y.SEQUENCIA) / 2), Y.PECUARISTA, ' ') PECUARISTA,
       DECODE(Y.INDICE_SEQUENCIA, ROUND(MAX(Y.INDICE_SEQUENCIA) OVER(PARTITION BY Y.SEQUENCIA) / 2), Y.PROPRIEDADE, ' ') PROPRIEDADE,
       DECODE(Y.INDICE_SEQUENCIA, ROUND(MAX(Y.INDICE_SEQUENCIA) OVER(PARTITION BY Y.SEQUENCIA) / 2), Y.CIDADE, ' ') CIDADE,
       Y.QUANTIDADE_BOI, Y.QUANTIDADE_VACA, Y.QUANTIDADE_TOTAL, Y.SIGLA,
       DECODE(Y.INDICE_SEQUENCIA, ROUND(MAX(Y.INDICE_SEQUENCIA) OVER(PARTITION BY Y.SEQUENCIA) / 2), Y.GTA, NULL) GTA,
       DECODE(Y.INDICE_SEQUENCIA, ROUND(MAX(Y.INDICE_SEQUENCIA) OVER(PARTITION BY Y.SEQUENCIA) / 2), Y.QTDE_MOTIVO_NC, ' ') QTDE_MOTIVO_NC,
       Y.USUARIO, Y.INDICE_SEQUENCIA, Y.SIF, Y.PRIORIDADE
  FROM (SELECT X.*,
               'Serviço de Inspeção Federal - ' || X.LOCALIZACAO SIF_TEXTO,
               TRIM(USER) USUARIO,
               (X.QUANTIDADE_BOI + X.QUANTIDADE_VACA) QUANTIDADE_TOTAL,
               :DATA_ABATE P_DATA_ABATE,
               ROW_NUMBER() OVER(PARTITION BY X.SEQUENCIA ORDER BY X.SEQUENCIA, X.PRIORIDADE, X.SIGLA) INDICE_SEQUENCIA
          FROM (SELECT TMP.CODIGO_EMPRESA, TMP.EMPRESA, TMP.LOCALIZACAO, TMP.SIF, TMP.LINHA_PRODUCAO, TMP.SEQUENCIA,
                       TMP.PECUARISTA, TMP.PROPRIEDADE, TMP.CIDADE, TMP.GTA, TMP.CURRAL, TMP.PRIORIDADE, TMP.SIGLA,
                       TMP.QTDE_MOTIVO_NC, TMP.DATA_CHEGADA,
                       SUM(TMP.QUANTIDADE_BOI) QUANTIDADE_BOI, SUM(TMP.QUANTIDADE_VACA) QUANTIDADE_VACA
                  FROM (SELECT X.ID_LOTE_ABATE, X.CODIGO_EMPRESA, X.EMPRESA, X.LOCALIZACAO, X.SIF, X.SEQUENCIA,
                               X.LINHA_PRODUCAO, X.PECUARISTA, X.PROPRIEDADE, X.CIDADE, X.SIGLA, X.PRIORIDADE,
                               SUM(X.QUANTIDADE_BOI) QUANTIDADE_BOI, SUM(X.QUANTIDADE_VACA) QUANTIDADE_VACA,
                               SUBSTR(ORVEK_PEC.PKG_REGISTRO_ABATE.GTA_LOTE_ABATE(X.ID_ORDEM_COMPRA_GADO, X.ID_LOTE_ABATE, :p_listar_gta_serie), 0, 500) GTA,
                               ORVEK_PEC.PKG_LOTE_ABATE.CURRAIS(X.ID_LOTE_ABATE) CURRAL,
                               ORVEK_PEC.PKG_DIA.MOTIVO_NC_PRE_ABATE(X.ID_ORDEM_COMPRA_GADO, X.ID_LOTE_ABATE, 0, X.DESTINO_ABATE) QTDE_MOTIVO_NC,
                               max( to_date(X.DATA_CHEGADA,'dd/mm/yyyy hh24:mi') ) DATA_CHEGADA
                          FROM (SELECT L.ID_LOTE_ABATE, O.ID_ORDEM_COMPRA_GADO, L.DATA, L.ID_DESTINO_ABATE DESTINO_ABATE,
                                       E.CODIGO_EMPRESA, (E.CODIGO_EMPRESA || ' - ' || E.RAZAO_SOCIAL) EMPRESA,
                                       DECODE(LI.SIF, NULL, E.SIF || ' - ' || NVL(LI.LOCAL_PRODUCAO, (E.CIDADE || '-' || E.UF)),
                                              DECODE(LI.LOCAL_PRODUCAO, NULL, E.SIF || ' - ' || E.CIDADE || '-' || E.UF,
                                                     LI.SIF || ' - ' || LI.LOCAL_PRODUCAO)) LOCALIZACAO,
                                       E.SIF, L.SEQUENCIA, LI.ID_LINHA_PRODUCAO || ' - ' || LI.DESCRICAO LINHA_PRODUCAO,
                                       recebimento.PROPRIEDADE, recebimento.CIDADE, O.ID_PROPRIEDADE_RURAL,
                                       DA.ID_DESTINO_ABATE, DA.SIGLA, NVL(DA.PRIORIDADE, 99) PRIORIDADE, recebimento.DATA_CHEGADA,
                                       NVL(DECODE(SUBSTR(ORVEK_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE(L.ID_LOTE_ABATE), 0, 200), NULL, DECODE(O.ID_ENTIDADE_PROPRIETARIO, NULL, A.NOME, NULL), SUBSTR(ORVEK_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE(L.ID_LOTE_ABATE), 0, 200)), DECODE(SUBSTR(ORVEK_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA(O.ID_ORDEM_COMPRA_GADO), 0, 200), NULL, DECODE(O.ID_ENTIDADE_PROPRIETARIO, NULL, A.NOME, NULL), SUBSTR(ORVEK_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA(O.ID_ORDEM_COMPRA_GADO), 0, 200))) PECUARISTA,
                                       DECODE(D.SEXO, 'M', 1, 0) QUANTIDADE_BOI, DECODE(D.SEXO, 'F', 1, 0) QUANTIDADE_VACA
                                  FROM (SELECT r1.*, p.descricao propriedade, ci.descricao||'-'||ci.uf cidade
                                          FROM (SELECT l.id_lote_abate, g.id_gta, max(r.id_propriedade_rural) id_propriedade_rural,
                                                       to_char(max(r.data_chegada),'dd/mm/yyyy hh24:mi') data_chegada
                                                  FROM orvek_pec.lote_abate l, orvek_pec.lote_abate_curral lc,
                                                       orvek_pec.item_recebimento_gado ir, orvek_pec.recebimento_gado r,
                                                       orvek_pec.ordem_compra_gado oc, orvek_pec.gta g
                                                 WHERE lc.id_lote_abate = l.id_lote_abate
                                                   AND ir.id_item_recebimento_gado = lc.id_item_recebimento_gado
                                                   AND r.id_recebimento_gado = ir.id_recebimento_gado
                                                   AND oc.id_ordem_compra_gado = r.id_ordem_compra_gado
                                                   AND g.id_recebimento_gado = r.id_recebimento_gado
                                                   AND oc.id_linha_producao = :ID_LINHA_PRODUCAO
                                                   AND lc.situacao = 'C'
                                                   AND l.data = :DATA_ABATE
                                                 GROUP BY l.id_lote_abate, g.id_gta) r1,
                                               orvek_pec.propriedade_rural p, orvek_fin.cep c, orvek_fin.cidade ci
                                         WHERE p.id_propriedade_rural = r1.id_propriedade_rural
                                           AND c.cep = p.cep
                                           AND ci.id_cidade = c.codigo_cidade) recebimento,
                                       ORVEK_PEC.LOTE_ABATE L, ORVEK_PEC.ORDEM_COMPRA_GADO O, ORVEK_PCP.LINHA_PRODUCAO LI,
                                       ORVEK_FIS.EMPRESA E, ORVEK_PEC.DESTINO_ABATE DA, ORVEK_VEN.ENTIDADE A, ORVEK_PEC.DIA D
                                 WHERE L.ID_LOTE_ABATE = recebimento.ID_LOTE_ABATE
                                   AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
                                   AND LI.ID_LINHA_PRODUCAO = O.ID_LINHA_PRODUCAO
                                   AND E.CODIGO_EMPRESA = O.CODIGO_EMPRESA
                                   AND A.ID_ENTIDADE(+) = O.ID_ENTIDADE_ACESSOR
                                   AND L.DATA = :DATA_ABATE
                                   AND LI.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO
                                   AND DA.CLASSIFICACAO_RASTREABILIDADE IS NOT NULL
                                   AND D.ID_GTA = recebimento.ID_GTA
                                   AND DA.ID_DESTINO_ABATE = ORVEK_PEC.PKG_HISTORICO_ANOMALIA_DIA.RETORNA_PROXIMA_PROCEDENCIA(recebimento.ID_GTA, D.ID_DIA, L.ID_LOTE_ABATE)
                                UNION ALL
                                SELECT L.ID_LOTE_ABATE, O.ID_ORDEM_COMPRA_GADO, L.DATA, L.ID_DESTINO_ABATE,
                                       E.CODIGO_EMPRESA, (E.CODIGO_EMPRESA || ' - ' || E.RAZAO_SOCIAL),
                                       E.SIF || ' - ' || NVL(LI.LOCAL_PRODUCAO, (E.CIDADE || '-' || E.UF)),
                                       E.SIF, L.SEQUENCIA, LI.ID_LINHA_PRODUCAO || ' - ' || LI.DESCRICAO,
                                       recebimento.PROPRIEDADE, recebimento.CIDADE, O.ID_PROPRIEDADE_RURAL,
                                       DA.ID_DESTINO_ABATE, DA.SIGLA, NVL(DA.PRIORIDADE, 99), recebimento.DATA_CHEGADA,
                                       A.NOME, recebimento.QTDE_MACHO, recebimento.QTDE_FEMEA
                                  FROM (SELECT l.id_lote_abate, g.id_gta, ' ' propriedade, ' ' cidade,
                                               to_char(max(r.data_chegada),'dd/mm/yyyy hh24:mi') data_chegada,
                                               sum(decode(eg.sexo, 'M', nvl(lc.quantidade,0)+nvl(lc.quantidade_rejeitado,0)+nvl(lc.quantidade_emergencia,0)+nvl(lc.quantidade_morto,0), 0)) qtde_macho,
                                               sum(decode(eg.sexo, 'F', nvl(lc.quantidade,0)+nvl(lc.quantidade_rejeitado,0)+nvl(lc.quantidade_emergencia,0)+nvl(lc.quantidade_morto,0), 0)) qtde_femea
                                          FROM orvek_pec.lote_abate l, orvek_pec.lote_abate_curral lc,
                                               orvek_pec.item_recebimento_gado ir, orvek_pec.recebimento_gado r,
                                               orvek_pec.gta g, orvek_pec.especie_gado eg
                                         WHERE lc.id_lote_abate = l.id_lote_abate
                                           AND ir.id_item_recebimento_gado = lc.id_item_recebimento_gado
                                           AND r.id_recebimento_gado = ir.id_recebimento_gado
                                           AND g.id_recebimento_gado = r.id_recebimento_gado
                                           AND eg.id_especie_gado = ir.id_especie_gado
                                         GROUP BY l.id_lote_abate, g.id_gta) recebimento,
                                       ORVEK_PEC.LOTE_ABATE L, ORVEK_PEC.ORDEM_COMPRA_GADO O, ORVEK_PCP.LINHA_PRODUCAO LI,
                                       ORVEK_FIS.EMPRESA E, ORVEK_PEC.DESTINO_ABATE DA, ORVEK_VEN.ENTIDADE A
                                 WHERE L.ID_LOTE_ABATE = recebimento.ID_LOTE_ABATE
                                   AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
                                   AND A.ID_ENTIDADE(+) = O.ID_ENTIDADE_ACESSOR
                                   AND not exists (select 1 from orvek_pec.dia d where d.id_gta = recebimento.id_gta)
                                   AND DA.ID_DESTINO_ABATE = ORVEK_PEC.PKG_HISTORICO_ANOMALIA_DIA.RETORNA_PROXIMA_PROCEDENCIA(recebimento.ID_GTA, 0, L.ID_LOTE_ABATE)) X
                         GROUP BY X.ID_LOTE_ABATE, X.CODIGO_EMPRESA, X.EMPRESA, X.LOCALIZACAO, X.SIF, X.SEQUENCIA, X.DATA,
                                  X.ID_ORDEM_COMPRA_GADO, X.LINHA_PRODUCAO, X.PECUARISTA, X.PROPRIEDADE, X.ID_PROPRIEDADE_RURAL,
                                  X.CIDADE, X.SIGLA, X.ID_DESTINO_ABATE, X.PRIORIDADE, X.DESTINO_ABATE) TMP
                 WHERE nvl(QUANTIDADE_BOI,0) > 0 OR nvl(QUANTIDADE_VACA,0) > 0
                 GROUP BY TMP.CODIGO_EMPRESA, TMP.EMPRESA, TMP.LOCALIZACAO, TMP.SIF, TMP.LINHA_PRODUCAO, TMP.SEQUENCIA,
                          TMP.PECUARISTA, TMP.PROPRIEDADE, TMP.CIDADE, TMP.GTA, TMP.CURRAL, TMP.PRIORIDADE, TMP.SIGLA,
                          TMP.QTDE_MOTIVO_NC, TMP.DATA_CHEGADA) X) Y)";

// A reconstruction of the disqualification legend: IN and scalar subqueries, NOT over
// a conjunction with EXISTS, UNION ALL of grouped branches, HAVING.
const char* const kLegendQuery = R"(SELECT MOTIVO, DESCRICAO, SUM(QTDE) QTDE
  FROM (SELECT M.SIGLA MOTIVO, M.DESCRICAO, COUNT(*) QTDE
          FROM ORVEK_PEC.DIA D, ORVEK_PEC.HISTORICO_ANOMALIA_DIA HD, ORVEK_PEC.MOTIVO_DESCLASSIFICACAO M,
               ORVEK_PEC.GTA G1
         WHERE D.ID_GTA IN (SELECT DISTINCT G.ID_GTA
                              FROM ORVEK_PEC.GTA G, ORVEK_PEC.RECEBIMENTO_GADO R, ORVEK_PEC.ITEM_RECEBIMENTO_GADO IR,
                                   ORVEK_PEC.LOTE_ABATE_CURRAL LC, ORVEK_PEC.LOTE_ABATE L, ORVEK_PEC.ORDEM_COMPRA_GADO O
                             WHERE R.ID_RECEBIMENTO_GADO = G.ID_RECEBIMENTO_GADO
                               AND IR.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO
                               AND LC.ID_ITEM_RECEBIMENTO_GADO = IR.ID_ITEM_RECEBIMENTO_GADO
                               AND L.ID_LOTE_ABATE = LC.ID_LOTE_ABATE
                               AND O.ID_ORDEM_COMPRA_GADO = R.ID_ORDEM_COMPRA_GADO
                               AND L.DATA = :DATA_ABATE
                               AND O.ID_LINHA_PRODUCAO = :id_linha_producao)
           AND d.desclassificado = 1
           AND HD.ID_DIA = D.ID_DIA
           AND M.SIGLA = HD.MOTIVO_DESCLASSIFICACAO
           AND M.VISIB_CURRAL = 1
           AND G1.ID_GTA = D.ID_GTA
           AND NOT (G1.desclassificado = 1 AND G1.MOTIVO_DESCLASSIFICACAO = D.MOTIVO_DESCLASSIFICACAO
                    AND EXISTS (SELECT 1 FROM ORVEK_PEC.MOTIVO_DESCLASSIFICACAO M2 WHERE M2.SIGLA = G1.MOTIVO_DESCLASSIFICACAO))
         GROUP BY M.SIGLA, M.DESCRICAO
        UNION ALL
        SELECT M.SIGLA, M.DESCRICAO, SUM(S.CABECAS - S.REGISTROS)
          FROM (SELECT G.ID_GTA,
                       NVL(G.FAIXA1_M,0)+NVL(G.FAIXA2_M,0)+NVL(G.FAIXA1_F,0)+NVL(G.FAIXA2_F,0) CABECAS,
                       (SELECT COUNT(*) FROM ORVEK_PEC.DIA D WHERE D.ID_GTA = G.ID_GTA) REGISTROS
                  FROM ORVEK_PEC.GTA G, ORVEK_PEC.LOTE_ABATE L, ORVEK_PEC.ORDEM_COMPRA_GADO O
                 WHERE L.ID_LOTE_ABATE = G.ID_LOTE_ABATE
                   AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
                   AND L.DATA = :DATA_ABATE
                   AND O.ID_LINHA_PRODUCAO = :id_linha_producao
                   AND g.desclassificado = 0) S, ORVEK_PEC.MOTIVO_DESCLASSIFICACAO M
         WHERE M.SIGLA = 'SB' AND S.REGISTROS > 0 AND S.REGISTROS < S.CABECAS
         GROUP BY M.SIGLA, M.DESCRICAO
        UNION ALL
        SELECT TO_CHAR(MS.ID_MOTIVO_ABATE_SANITARIO), MS.DESCRICAO, COUNT(*)
          FROM ORVEK_PEC.ABATE_SANITARIO AB, ORVEK_PEC.LOTE_ABATE LA, ORVEK_PEC.REGISTRO_ABATE R,
               ORVEK_PEC.DESTINO_ABATE DA, ORVEK_PEC.MOTIVO_ABATE_SANITARIO MS, ORVEK_PEC.ORDEM_COMPRA_GADO O
         WHERE LA.ID_LOTE_ABATE = AB.ID_LOTE_ABATE
           AND R.ID_LOTE_ABATE = LA.ID_LOTE_ABATE
           AND DA.ID_DESTINO_ABATE = NVL(R.PROCEDENCIA_CURRAL, LA.ID_DESTINO_ABATE)
           AND DA.CLASSIFICACAO_RASTREABILIDADE IS NOT NULL
           AND MS.ID_MOTIVO_ABATE_SANITARIO = AB.ID_MOTIVO_ABATE_SANITARIO
           AND O.ID_ORDEM_COMPRA_GADO = LA.ID_ORDEM_COMPRA_GADO
           AND LA.DATA = :DATA_ABATE AND O.ID_LINHA_PRODUCAO = :id_linha_producao
         GROUP BY MS.ID_MOTIVO_ABATE_SANITARIO, MS.DESCRICAO)
 GROUP BY MOTIVO, DESCRICAO
HAVING SUM(QTDE) > 0
 ORDER BY MOTIVO)";

} // namespace

class tst_Translator : public QObject {
    Q_OBJECT
private slots:
    void constructs_data()
    {
        QTest::addColumn<QString>("oracle");
        QTest::addColumn<QString>("sqlite");
        QTest::newRow("dotted name outside the FROM scope is a package call")
            << "select a from t where c = ORVEK.PKG_ORVEK.Get_Empresa"
            << "SELECT A AS \"A\" FROM T WHERE C = \"ORVEK.PKG_ORVEK.GET_EMPRESA\"()";
        QTest::newRow("package call with arguments")
            << "select 1 from t a where ORVEK.PERMISSAO_EMPRESA( a.codigo) = 1"
            << "SELECT 1 AS \"1\" FROM T A WHERE \"ORVEK.PERMISSAO_EMPRESA\"(A.CODIGO) = 1";
        QTest::newRow("alias and schema.table qualifiers stay column references")
            << "select l.descricao, orvek.u.x from orvek_pcp.linha_producao l, orvek.u"
            << "SELECT L.DESCRICAO AS \"DESCRICAO\", ORVEK.U.X AS \"X\" FROM ORVEK_PCP.LINHA_PRODUCAO L, ORVEK.U";
        QTest::newRow("outer query alias is in scope of a correlated subquery")
            << "select 1 from t a where exists (select 1 from u where u.id = a.id)"
            << "SELECT 1 AS \"1\" FROM T A WHERE EXISTS (SELECT 1 AS \"1\" FROM U WHERE U.ID = A.ID)";
        QTest::newRow("DECODE searches compare NULL-safely and NULL search is IS NULL")
            << "select decode(a, 1, 'um', null, 'nada', '', 'vazio', 'outro') d from t"
            << "SELECT CASE WHEN ORA_DECODE_EQ(A, 1) THEN 'um' WHEN A IS NULL THEN 'nada' WHEN A IS NULL THEN 'vazio' "
               "ELSE 'outro' END AS \"D\" FROM T";
        QTest::newRow("DECODE without default has no ELSE")
            << "select decode(a, 'x', 1) from t" << "SELECT CASE WHEN ORA_DECODE_EQ(A, 'x') THEN 1 END AS \"DECODE(A,'x',1)\" FROM T";
        QTest::newRow("concatenation chain is one call at additive precedence")
            << "select 1 + 2 || 'a' || b * 3 c from t" << "SELECT ORA_CONCAT(1 + 2, 'a', B * 3) AS \"C\" FROM T";
        QTest::newRow("parenthesised concatenations flatten")
            << "select a || (b || c) || (d) x from t" << "SELECT ORA_CONCAT(A, B, C, D) AS \"X\" FROM T";
        QTest::newRow("empty string literal is NULL, a blank is not")
            << "select '' e, ' ' b from t where x = ''" << "SELECT NULL AS \"E\", ' ' AS \"B\" FROM T WHERE X = NULL";
        QTest::newRow("division keeps Oracle's real result and precedence")
            << "select (a + b) / 2 * c q from t" << "SELECT ORA_DIV(A + B, 2) * C AS \"Q\" FROM T";
        QTest::newRow("LIKE, NOT LIKE and ESCAPE")
            << "select 1 from t where a like :p and b not like 'x\\_%' escape '\\'"
            << "SELECT 1 AS \"1\" FROM T WHERE ORA_LIKE(A, :P) AND NOT ORA_LIKE(B, 'x\\_%', '\\')";
        QTest::newRow("ORDER BY gets Oracle's NULL placement unless written")
            << "select a from t order by a, b desc, c asc, d nulls first, e desc nulls last"
            << "SELECT A AS \"A\" FROM T ORDER BY A NULLS LAST, B DESC NULLS FIRST, C ASC NULLS LAST, D NULLS FIRST, "
               "E DESC NULLS LAST";
        QTest::newRow("window ORDER BY also gets NULL placement")
            << "select row_number() over (partition by a, b order by c desc) n, max(d) over (partition by a) m from t"
            << "SELECT ROW_NUMBER() OVER (PARTITION BY A, B ORDER BY C DESC NULLS FIRST) AS \"N\", "
               "MAX(D) OVER (PARTITION BY A) AS \"M\" FROM T";
        QTest::newRow("SYSDATE and USER are session built-ins")
            << "select sysdate d, user u from dual" << "SELECT ORA_SYSDATE() AS \"D\", ORA_USER() AS \"U\" FROM DUAL";
        QTest::newRow("arithmetic on known dates goes through Julian days")
            << "select sysdate - 1 a, 2 + to_date(x) b, sysdate - to_date(x) c, x - 1 d from t"
            << "SELECT ORA_DATE_FROM_DAYS(JULIANDAY(ORA_SYSDATE()) - 1) AS \"A\", ORA_DATE_FROM_DAYS(2 + JULIANDAY(ORA_TO_DATE(X))) AS \"B\", "
               "JULIANDAY(ORA_SYSDATE()) - JULIANDAY(ORA_TO_DATE(X)) AS \"C\", X - 1 AS \"D\" FROM T";
        QTest::newRow("ROWID is text, qualified or not")
            << "select rowid, t.rowid r from t" << "SELECT CAST(ROWID AS TEXT) AS \"ROWID\", CAST(T.ROWID AS TEXT) AS \"R\" FROM T";
        QTest::newRow("allow-listed functions map to their built-ins")
            << "select nvl(a, 0) a, substr(b, 0, 2) b, trim(c) c, to_char(d, 'dd/mm/yyyy') d, to_date(e) e, "
               "round(f, -2) f, upper(g) g, lower(h) h, concat(i, j) i from t"
            << "SELECT ORA_NVL(A, 0) AS \"A\", ORA_SUBSTR(B, 0, 2) AS \"B\", ORA_TRIM(C) AS \"C\", "
               "ORA_TO_CHAR(D, 'dd/mm/yyyy') AS \"D\", ORA_TO_DATE(E) AS \"E\", ORA_ROUND(F, -2) AS \"F\", "
               "ORA_UPPER(G) AS \"G\", ORA_LOWER(H) AS \"H\", ORA_CONCAT(I, J) AS \"I\" FROM T";
        QTest::newRow("aggregates stay native")
            << "select count(*) n, count(distinct a) d, sum(b) s, avg(b) m, min(c) i, max(c) x from t group by e having count(*) > 1"
            << "SELECT COUNT(*) AS \"N\", COUNT(DISTINCT A) AS \"D\", SUM(B) AS \"S\", AVG(B) AS \"M\", MIN(C) AS \"I\", "
               "MAX(C) AS \"X\" FROM T GROUP BY E HAVING COUNT(*) > 1";
        QTest::newRow("set operations: MINUS is EXCEPT, ORDER BY on the whole")
            << "select a from t union select b from u minus select c from v intersect select d from w union all select e from x order by 1"
            << "SELECT A AS \"A\" FROM T UNION SELECT B AS \"B\" FROM U EXCEPT SELECT C AS \"C\" FROM V INTERSECT "
               "SELECT D AS \"D\" FROM W UNION ALL SELECT E AS \"E\" FROM X ORDER BY 1 NULLS LAST";
        QTest::newRow("parenthesised member with its own ORDER BY is wrapped")
            << "(select a from t) union all (select b from u order by b)"
            << "SELECT A AS \"A\" FROM T UNION ALL SELECT * FROM (SELECT B AS \"B\" FROM U ORDER BY B NULLS LAST)";
        QTest::newRow("simple and searched CASE")
            << "select case a when 1 then 'x' else 'y' end k, case when b > 0 then 1 end s from t"
            << "SELECT CASE A WHEN 1 THEN 'x' ELSE 'y' END AS \"K\", CASE WHEN B > 0 THEN 1 END AS \"S\" FROM T";
        QTest::newRow("predicates: IN, BETWEEN, EXISTS, IS NULL and negations")
            << "select 1 from t where a in (1, 2) and b not in (select x from y) and c between 1 and 2 "
               "and d not between 3 and 4 and e is null and f is not null and not exists (select 1 from z)"
            << "SELECT 1 AS \"1\" FROM T WHERE A IN (1, 2) AND B NOT IN (SELECT X AS \"X\" FROM Y) AND C BETWEEN 1 AND 2 "
               "AND D NOT BETWEEN 3 AND 4 AND E IS NULL AND F IS NOT NULL AND NOT EXISTS (SELECT 1 AS \"1\" FROM Z)";
        QTest::newRow("subquery as the first operand of a parenthesised expression")
            << "select ((select max(a) from t) + 1) m from dual"
            << "SELECT (SELECT MAX(A) AS \"MAX(A)\" FROM T) + 1 AS \"M\" FROM DUAL";
        QTest::newRow("double minus does not become a comment")
            << "select - -a, 1 - -a, -(-a) from t" << "SELECT - -A AS \"--A\", 1 - -A AS \"1--A\", - -A AS \"-(-A)\" FROM T";
        QTest::newRow("operator precedence survives printing")
            << "select a - (b - c) x, -(a + b) y, not (a = 1 or b = 2) z from t where (a = 1 or b = 2) and c = 3"
            << "SELECT A - (B - C) AS \"X\", -(A + B) AS \"Y\", NOT (A = 1 OR B = 2) AS \"Z\" FROM T "
               "WHERE (A = 1 OR B = 2) AND C = 3";
        QTest::newRow("!= and ^= are <>") << "select 1 from t where a != 1 and b ^= 2" << "SELECT 1 AS \"1\" FROM T WHERE A <> 1 AND B <> 2";
        QTest::newRow("ANSI joins")
            << "select t.a from t join u on u.id = t.id inner join v on v.id = u.id left outer join w on w.id = v.id cross join x"
            << "SELECT T.A AS \"A\" FROM T JOIN U ON U.ID = T.ID JOIN V ON V.ID = U.ID LEFT JOIN W ON W.ID = V.ID CROSS JOIN X";
        QTest::newRow("ORDER BY a select alias over a derived table")
            << "select a n from (select a from t) order by n, a" << "SELECT A AS \"N\" FROM (SELECT A AS \"A\" FROM T) ORDER BY N NULLS LAST, A NULLS LAST";
        QTest::newRow("quoted alias of a derived table referenced exactly")
            << "select x.\"Data\" from (select sysdate \"Data\" from dual) x"
            << "SELECT X.\"Data\" AS \"Data\" FROM (SELECT ORA_SYSDATE() AS \"Data\" FROM DUAL) X";
        QTest::newRow("derived table without alias, star stays star")
            << "select * from (select a, b x from t)" << "SELECT * FROM (SELECT A AS \"A\", B AS \"X\" FROM T)";
        QTest::newRow("quoted names kept, reserved words quoted")
            << "select \"Mixed Name\", a \"Data\", b as \"ORDER\", c as d from \"t\"  \"Tx\""
            << "SELECT \"Mixed Name\" AS \"Mixed Name\", A AS \"Data\", B AS \"ORDER\", C AS \"D\" FROM \"t\" \"Tx\"";
        QTest::newRow("unaliased expression named by its text")
            << "select nvl( a , 0 ), 'x y' || b, :x from t"
            << "SELECT ORA_NVL(A, 0) AS \"NVL(A,0)\", ORA_CONCAT('x y', B) AS \"'x y'||B\", :X AS \":X\" FROM T";
        QTest::newRow("DISTINCT and UNIQUE") << "select distinct a from t" << "SELECT DISTINCT A AS \"A\" FROM T";
        QTest::newRow("DELETE without FROM gets FROM")
            << "DELETE ORVEK.CLAUSULA_IN WHERE CHAVE = :Chave" << "DELETE FROM ORVEK.CLAUSULA_IN WHERE CHAVE = :CHAVE";
        QTest::newRow("DELETE with FROM and alias")
            << "delete from t x where x.a = 1" << "DELETE FROM T AS X WHERE X.A = 1";
        QTest::newRow("UPDATE") << "update orvek.t set a = a || 'x', b = :b where c = ''"
                                << "UPDATE ORVEK.T SET A = ORA_CONCAT(A, 'x'), B = :B WHERE C = NULL";
        QTest::newRow("INSERT ... SELECT") << "insert into t (a) select b from u" << "INSERT INTO T (A) SELECT B AS \"B\" FROM U";
        QTest::newRow("comments, marker comments and line breaks vanish")
            << "SELECT * FROM (\nselect a -- note\nfrom t\n)\n/* Clausula WHERE */\n/* Clausula ORDER BY */"
            << "SELECT * FROM (SELECT A AS \"A\" FROM T)";
    }
    void constructs()
    {
        QFETCH(QString, oracle);
        QFETCH(QString, sqlite);
        const auto t = Translator::translate(oracle);
        QCOMPARE(t->sql, sqlite);
    }

    void errors_data()
    {
        QTest::addColumn<QString>("oracle");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::newRow("function not in the allow-list") << "select a,\n  foo(1) from t" << 904 << 2 << 3;
        QTest::newRow("SQLite-only function refused") << "select ifnull(a, 1) from t" << 904 << 1 << 8;
        QTest::newRow("pseudo-column called with parentheses") << "select sysdate() from dual" << 904 << 1 << 8;
        QTest::newRow("wrong number of arguments") << "select nvl(a) from t" << 909 << 1 << 8;
        QTest::newRow("DECODE with too few arguments") << "select decode(a, 1) from t" << 909 << 1 << 8;
        QTest::newRow("call through a table alias") << "select t.foo(1) from t" << 904 << 1 << 8;
        QTest::newRow("trailing semicolon on a plain statement") << "select 1 from dual;" << 911 << 1 << 19;
        QTest::newRow("missing expression at the end") << "select a from t where b = 1 and" << 936 << 1 << 32;
        QTest::newRow("missing right parenthesis") << "select a from t where (b = 1\n" << 907 << 2 << 1;
        QTest::newRow("missing FROM") << "select a b c from t" << 923 << 1 << 12;
        QTest::newRow("not a statement the dialect knows") << "grant select on t to u" << 900 << 1 << 1;
        QTest::newRow("AS before a table alias") << "select 1 from t as x" << 933 << 1 << 17;
        QTest::newRow("garbage after the statement") << "select 1 from t x y" << 933 << 1 << 19;
        QTest::newRow("UPDATE of a three-part name SQLite could not read") << "update o.k.t x set a = 1" << 933 << 1 << 14;
        QTest::newRow("DELETE of a three-part name") << "delete from o.k.t" << 933 << 1 << 18;
        QTest::newRow("INSERT into a three-part name") << "insert into o.k.t values (1)" << 933 << 1 << 19;
        QTest::newRow("call block without semicolon after the call") << "BEGIN a.b(:x) END;" << 933 << 1 << 15;
        QTest::newRow("call argument that is an expression") << "BEGIN a.b(1 + 2); END;" << 907 << 1 << 13;
        QTest::newRow("INSERT without VALUES") << "insert into t (a) (1)" << 926 << 1 << 19;
        QTest::newRow("lexer error keeps its place") << "select 'abc from dual" << 1756 << 1 << 8;
        QTest::newRow("quoted name in another case than the derived column")
            << "SELECT * FROM (\nselect descricao from t\n)\nWHERE UPPER(\"descricao\") LIKE :P" << 904 << 4 << 13;
        QTest::newRow("qualified column the derived table lacks") << "select x.b from (select a from t) x" << 904 << 1 << 8;
        QTest::newRow("NUL inside a string literal, which SQLite would read only up to")
            << "select 'a" + QString(QChar(0)) + "b' from dual" << 911 << 1 << 10;
        QTest::newRow("NUL inside a quoted name") << "select \"a" + QString(QChar(0)) + "b\" from dual" << 911 << 1 << 10;
        QTest::newRow("NUL between words") << "select 1" + QString(QChar(0)) + " from dual" << 911 << 1 << 9;
        QTest::newRow("another script's digit after a number, which SQLite cannot read")
            << "select 1" + QString(QChar(0x07C4)) + " from dual" << 911 << 1 << 9;
        QTest::newRow("ORDER BY a name neither selected nor in the derived table")
            << "select a from (select a from t) order by \"a\"" << 904 << 1 << 42;
    }
    void errors()
    {
        QFETCH(QString, oracle);
        QFETCH(int, code);
        QFETCH(int, line);
        QFETCH(int, column);
        try {
            Translator::translate(oracle);
            QFAIL("no error raised");
        } catch (const TranslationError& e) {
            QCOMPARE(e.code(), code);
            QCOMPARE(e.line(), line);
            QCOMPARE(e.column(), column);
            QCOMPARE(e.statement(), oracle);
            QVERIFY2(e.text().startsWith(QStringLiteral("ORA-%1: ").arg(code, 5, 10, QLatin1Char('0'))), qPrintable(e.text()));
        }
    }

    // Statements deep enough to overflow a recursive parser, rewriter or printer are
    // refused with ORA-00036 at the place the limit is crossed; anything within the
    // limit, and flat lists of any length, translate.
    void deepStatements_data()
    {
        QTest::addColumn<QString>("oracle");
        QTest::addColumn<int>("code");  // 0: translates
        const int limit = Parser::maxDepth;
        auto repeated = [](const char* text, int times) { return QString::fromLatin1(text).repeated(times); };
        QTest::newRow("7,000 nested parentheses")
            << "select " + repeated("(", 7000) + "1" + repeated(")", 7000) + " from dual" << 36;
        QTest::newRow("7,000 parentheses never closed") << "select " + repeated("(", 7000) << 36;
        QTest::newRow("20,000 chained additions are one node, not refused") << "select 1" + repeated("+1", 19999) + " from dual" << 0;
        QTest::newRow("20,000 chained concatenations are one call")
            << "select 'a'" + repeated(" || 'a'", 19999) + " from dual" << 0;
        QTest::newRow("20,000 chained ANDs are one node") << "select 1 from dual where 1 = 1" + repeated(" and 1 = 1", 19999) << 0;
        QTest::newRow("20,000 UNION ALL members are one set operation")
            << "select 1 from dual" + repeated(" union all select 1 from dual", 19999) << 0;
        QTest::newRow("20,000 alternating signs nest at every change")
            << "select 1" + repeated(" + 1 - 1", 10000) + " from dual" << 36;
        QTest::newRow("20,000 chained divisions nest") << "select 1" + repeated(" / 1", 20000) + " from dual" << 36;
        QTest::newRow("20,000 unary minus") << "select " + repeated("- ", 20000) + "1 from dual" << 36;
        QTest::newRow("20,000 NOTs") << "select 1 from dual where " + repeated("not ", 20000) + "1 = 1" << 36;
        QTest::newRow("1,000 nested subqueries")
            << repeated("select * from (", 1000) + "select 1 from dual" + repeated(")", 1000) << 36;
        QTest::newRow("1,000 nested function calls") << "select " + repeated("nvl(", 1000) + "1" + repeated(", 0)", 1000) + " from dual" << 36;
        QTest::newRow("1,000 nested IN lists") << "select 1 from dual where 1 in (" + repeated("1 in (", 999) + "1" + repeated(")", 1000) << 36;
        QTest::newRow("scalar subqueries nested up to the limit count one level each")
            << "select " + repeated("(select ", limit - 1) + "1" + repeated(" from dual)", limit - 1) + " from dual" << 0;
        QTest::newRow("scalar subqueries nested past the limit")
            << "select " + repeated("(select ", limit) + "1" + repeated(" from dual)", limit) + " from dual" << 36;
        QTest::newRow("parentheses just within the limit")
            << "select " + repeated("(", limit - 2) + "1" + repeated(")", limit - 2) + " from dual" << 0;
        QTest::newRow("chain just within the limit") << "select 1" + repeated("+1", limit - 3) + " from dual" << 0;
        QTest::newRow("changes of operator just within the limit")
            << "select 1" + repeated("+1-1", (limit - 2) / 2) + " from dual" << 0;
        QTest::newRow("unary minus just within the limit") << "select " + repeated("- ", limit - 3) + "1 from dual" << 0;
        QTest::newRow("20,000 values in an IN list are flat")
            << "select 1 from dual where 1 in (1" + repeated(", 1", 19999) + ")" << 0;
    }
    void deepStatements()
    {
        QFETCH(QString, oracle);
        QFETCH(int, code);
        try {
            const auto t = Translator::translate(oracle);
            QVERIFY2(code == 0, "translated, not refused");
            QVERIFY(!t->sql.isEmpty());
        } catch (const TranslationError& e) {
            QCOMPARE(e.code(), code);
            QVERIFY2(e.text().startsWith(QStringLiteral("ORA-00036: maximum number of nested levels (%1) exceeded at line 1, column ")
                                             .arg(Parser::maxDepth)),
                     qPrintable(e.text().left(200)));
            QVERIFY(e.column() > 1);
        }
    }

    // Chains longer than SQLite's own expression depth (1000) and set operations of
    // hundreds of members run, with the result the written order gives.
    void longChainsRunOnSqlite_data()
    {
        QTest::addColumn<QString>("oracle");
        QTest::addColumn<QString>("row");
        auto terms = [](const char* format, int count, const char* separator) {
            QStringList parts;
            for (int i = 1; i <= count; ++i)
                parts.append(QString::fromLatin1(format).arg(i));
            return parts.join(QLatin1String(separator));
        };
        QTest::newRow("5,000 ORs, a generated lookup") << "select count(*) from t where " + terms("a = %1", 5000, " or ") << "3";
        QTest::newRow("5,000 ANDs") << "select count(*) from t where " + terms("a < %1 + 4", 5000, " and ") << "3";
        QTest::newRow("5,000 additions") << "select " + terms("%1", 5000, " + ") + " from dual" << "12502500";
        QTest::newRow("5,000 subtractions keep their order") << "select 20000 - " + terms("%1", 5000, " - ") + " from dual"
                                                             << QString::number(20000 - 5000 * 5001 / 2);
        QTest::newRow("5,000 multiplications") << "select " + terms("(%1 - %1 + 1)", 5000, " * ") + " from dual" << "1";
        QTest::newRow("300 UNION ALL members")
            << "select count(*) from (" + terms("select %1 x from dual", 300, " union all ") + ")" << "300";
        QTest::newRow("a parenthesised subtraction on the left extends the chain") << "select (10 - 3) - 2 from dual" << "5";
        QTest::newRow("a parenthesised subtraction on the right does not") << "select 10 - (3 - 2) from dual" << "9";
    }
    void longChainsRunOnSqlite()
    {
        QFETCH(QString, oracle);
        QFETCH(QString, row);
        SqliteFixture db("CREATE TABLE DUAL(DUMMY); INSERT INTO DUAL VALUES ('X');"
                         "CREATE TABLE T(A); INSERT INTO T VALUES (1), (2), (3);");
        QCOMPARE(db.run(oracle), QStringList{row});
    }

    // SELECT * over a derived table copies its columns: nested "SELECT *, *" doubles them
    // at every level, refused past Oracle's 1,000 columns instead of growing as 2^depth.
    void starExpansionIsBounded_data()
    {
        QTest::addColumn<int>("levels");
        QTest::addColumn<int>("code");  // 0: translates
        QTest::newRow("512 columns") << 9 << 0;
        QTest::newRow("1,024 columns") << 10 << 1792;
        QTest::newRow("2^60 columns, refused at the level that passes 1,000") << 60 << 1792;
    }
    void starExpansionIsBounded()
    {
        QFETCH(int, levels);
        QFETCH(int, code);
        const QString oracle = QStringLiteral("select *, * from (").repeated(levels) + QStringLiteral("select 1 a from dual")
                               + QStringLiteral(")").repeated(levels);
        try {
            const auto t = Translator::translate(oracle);
            QCOMPARE(code, 0);
            QCOMPARE(t->columns.size(), 1 << levels);
        } catch (const TranslationError& e) {
            QCOMPARE(e.code(), code);
            QVERIFY2(e.text().startsWith(QStringLiteral("ORA-01792: maximum number of columns in a table or view is 1000")),
                     qPrintable(e.text()));
        }
    }

    // DECODE prints its operand once per search: DECODEs nested in each other's operand
    // grow the text exponentially, and are refused before they do.
    void repeatedDecodeOperandIsBounded()
    {
        auto nested = [](int levels) {
            return QStringLiteral("select ") + QStringLiteral("decode(").repeated(levels) + QStringLiteral("a")
                   + QStringLiteral(", 1, 2, 3, 4)").repeated(levels) + QStringLiteral(" from t");
        };
        QVERIFY(Translator::translate(nested(8))->sql.size() < 64 * 1024);
        try {
            Translator::translate(nested(60));
            QFAIL("2^60 copies translated");
        } catch (const TranslationError& e) {
            QCOMPARE(e.code(), 3001);
            QVERIFY2(e.text().startsWith(QStringLiteral("ORA-03001: unimplemented feature: DECODE's operand")), qPrintable(e.text()));
        }
    }

    void unknownFunctionIsAnUnknownObject()
    {
        try {
            Translator::translate("select foo(1) from dual");
            QFAIL("no error raised");
        } catch (const TranslationError& e) {
            QCOMPARE(e.category(), DatabaseError::Category::UnknownObject);
            QCOMPARE(e.text(), QStringLiteral("ORA-00904: \"FOO\": invalid identifier at line 1, column 8\n"
                                              "select foo(1) from dual\n"
                                              "       ^"));
        }
    }

    void moduleStatements_data()
    {
        QTest::addColumn<QString>("oracle");
        QTest::addColumn<QString>("sqlite");
        QTest::newRow("production lines")
            << "select /*PRG#8422*/ *\n from(\nselect l.id_linha_producao,\n       l.codigo_empresa,\n"
               "       l.descricao descricao,\n"
               "       decode(l.codigo_empresa, ORVEK.PKG_ORVEK.Get_Empresa, 1, 2) campo_ordem\n"
               "from orvek_pcp.linha_producao l,\n     orvek_fis.empresa e\nwhere l.codigo_empresa = e.codigo_empresa\n"
               "  AND l.Ativa=1\n  AND ORVEK.PERMISSAO_EMPRESA( e.codigo_empresa) = 1\n  AND l.tipo_processo = 'M'\n"
               ")order by campo_ordem, descricao"
            << "SELECT * FROM (SELECT L.ID_LINHA_PRODUCAO AS \"ID_LINHA_PRODUCAO\", L.CODIGO_EMPRESA AS \"CODIGO_EMPRESA\", "
               "L.DESCRICAO AS \"DESCRICAO\", CASE WHEN ORA_DECODE_EQ(L.CODIGO_EMPRESA, \"ORVEK.PKG_ORVEK.GET_EMPRESA\"()) "
               "THEN 1 ELSE 2 END AS \"CAMPO_ORDEM\" FROM ORVEK_PCP.LINHA_PRODUCAO L, ORVEK_FIS.EMPRESA E "
               "WHERE L.CODIGO_EMPRESA = E.CODIGO_EMPRESA AND L.ATIVA = 1 AND \"ORVEK.PERMISSAO_EMPRESA\"(E.CODIGO_EMPRESA) = 1 "
               "AND L.TIPO_PROCESSO = 'M') ORDER BY CAMPO_ORDEM NULLS LAST, DESCRICAO NULLS LAST";
        QTest::newRow("server clock") << "SELECT SYSDATE \"Data\" FROM DUAL" << "SELECT ORA_SYSDATE() AS \"Data\" FROM DUAL";
        QTest::newRow("company logo")
            << "SELECT LOGOTIPO FROM ORVEK_FIS.EMPRESA\n WHERE CODIGO_EMPRESA = ORVEK.PKG_ORVEK.GET_EMPRESA"
            << "SELECT LOGOTIPO AS \"LOGOTIPO\" FROM ORVEK_FIS.EMPRESA WHERE CODIGO_EMPRESA = \"ORVEK.PKG_ORVEK.GET_EMPRESA\"()";
        QTest::newRow("keyed IN-list insert")
            << "INSERT INTO ORVEK.CLAUSULA_IN ( CHAVE , CARACTER, NUMERO)\nVALUES ( :CHAVE , :HABILITACAO, :QTDE )"
            << "INSERT INTO ORVEK.CLAUSULA_IN (CHAVE, CARACTER, NUMERO) VALUES (:CHAVE, :HABILITACAO, :QTDE)";
        QTest::newRow("habilitations legend")
            << "SELECT DA.PRIORIDADE, DA.SIGLA, DA.DESCRICAO, SUM(CL.NUMERO) QTDE\n"
               "  FROM ORVEK_PEC.DESTINO_ABATE DA, ORVEK.CLAUSULA_IN CL\n WHERE CL.CARACTER = DA.SIGLA\n   AND CL.CHAVE = 4\n"
               " GROUP BY DA.PRIORIDADE, DA.SIGLA, DA.DESCRICAO\n ORDER BY DA.PRIORIDADE"
            << "SELECT DA.PRIORIDADE AS \"PRIORIDADE\", DA.SIGLA AS \"SIGLA\", DA.DESCRICAO AS \"DESCRICAO\", "
               "SUM(CL.NUMERO) AS \"QTDE\" FROM ORVEK_PEC.DESTINO_ABATE DA, ORVEK.CLAUSULA_IN CL "
               "WHERE CL.CARACTER = DA.SIGLA AND CL.CHAVE = 4 GROUP BY DA.PRIORIDADE, DA.SIGLA, DA.DESCRICAO "
               "ORDER BY DA.PRIORIDADE NULLS LAST";
        QTest::newRow("emission-date parameter")
            << "select data_emissao_relatorio\n  from orvek_pec.parametros\n  where codigo_empresa = :codigo_empresa"
            << "SELECT DATA_EMISSAO_RELATORIO AS \"DATA_EMISSAO_RELATORIO\" FROM ORVEK_PEC.PARAMETROS "
               "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";
        QTest::newRow("single-selection lookup with search and order")
            << "SELECT * FROM (\nselect codigo, descricao, rowid from orvek_pec.destino_abate\n)\n/* Clausula WHERE */\n"
               "WHERE UPPER(\"DESCRICAO\") LIKE :P\n/* Clausula ORDER BY */\nORDER BY \"DESCRICAO\""
            << "SELECT * FROM (SELECT CODIGO AS \"CODIGO\", DESCRICAO AS \"DESCRICAO\", CAST(ROWID AS TEXT) AS \"ROWID\" "
               "FROM ORVEK_PEC.DESTINO_ABATE) WHERE ORA_LIKE(ORA_UPPER(DESCRICAO), :P) ORDER BY DESCRICAO NULLS LAST";
        QTest::newRow("multi-selection lookup with active-flag line after the markers")
            << "SELECT T.*  FROM (\nselect 0 sel, codigo, descricao, ativo from orvek_pec.motivo\n) T \n/* Clausula WHERE */\n"
               "WHERE LOWER(\"DESCRICAO\") LIKE :P\n/* Clausula ORDER BY */\nAND ATIVO = 1"
            << "SELECT T.* FROM (SELECT 0 AS \"SEL\", CODIGO AS \"CODIGO\", DESCRICAO AS \"DESCRICAO\", ATIVO AS \"ATIVO\" "
               "FROM ORVEK_PEC.MOTIVO) T WHERE ORA_LIKE(ORA_LOWER(DESCRICAO), :P) AND ATIVO = 1";
    }
    void moduleStatements()
    {
        QFETCH(QString, oracle);
        QFETCH(QString, sqlite);
        const auto t = Translator::translate(oracle);
        QCOMPARE(t->sql, sqlite);
    }

    void modifyStatementsAreModify()
    {
        QCOMPARE(Translator::translate("DELETE ORVEK.CLAUSULA_IN WHERE CHAVE = :Chave")->kind, Translation::Kind::Modify);
        QCOMPARE(Translator::translate("update t set a = 1")->kind, Translation::Kind::Modify);
        QCOMPARE(Translator::translate("insert into t values (1)")->kind, Translation::Kind::Modify);
        QCOMPARE(Translator::translate("select 1 from dual")->kind, Translation::Kind::Select);
    }

    void reportQuery()
    {
        const auto t = Translator::translate(QString::fromUtf8(kReportQuery));
        QCOMPARE(t->kind, Translation::Kind::Select);
        QCOMPARE(t->bindNames, (QStringList{"DATA_ABATE", "P_LISTAR_GTA_SERIE", "ID_LINHA_PRODUCAO"}));
        const QStringList names{"EMPRESA", "CODIGO_EMPRESA", "LINHA_PRODUCAO", "P_DATA_ABATE", "SEQUENCIA_QUEBRA",
                                "SEQUENCIA", "CURRAL", "DATA_CHEGADA", "PECUARISTA", "PROPRIEDADE", "CIDADE",
                                "QUANTIDADE_BOI", "QUANTIDADE_VACA", "QUANTIDADE_TOTAL", "SIGLA", "GTA",
                                "QTDE_MOTIVO_NC", "USUARIO", "INDICE_SEQUENCIA", "SIF", "PRIORIDADE"};
        QStringList got;
        for (const ResultColumn& c : t->columns)
            got.append(c.name);
        QCOMPARE(got, names);
        auto column = [&](const char* name) { return t->columns.at(names.indexOf(QLatin1String(name))); };
        QCOMPARE(column("DATA_CHEGADA").type, ValueType::Date);  // TO_DATE three derived tables down
        QCOMPARE(column("P_DATA_ABATE").bindName, QStringLiteral("DATA_ABATE"));
        QCOMPARE(column("SEQUENCIA").type, ValueType::Text);
        QCOMPARE(column("INDICE_SEQUENCIA").type, ValueType::Number);
        QCOMPARE(column("QUANTIDADE_TOTAL").type, ValueType::Number);
        QCOMPARE(column("EMPRESA").type, ValueType::Text);
        QCOMPARE(column("USUARIO").type, ValueType::Text);
        // Nothing of the Oracle dialect is left for SQLite to misread.
        QVERIFY(!t->sql.contains(QLatin1String(" || ")));
        QVERIFY(!t->sql.contains(QLatin1String("(+)")));
        QVERIFY(!t->sql.contains(QLatin1String(" DECODE(")));
        QVERIFY(t->sql.contains(QLatin1String(
            "ORVEK_PEC.DIA D LEFT JOIN ORVEK_VEN.ENTIDADE A ON A.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR WHERE")));
        QVERIFY(t->sql.contains(QLatin1String("ROUND(ORA_DIV(MAX(Y.INDICE_SEQUENCIA) OVER (PARTITION BY Y.SEQUENCIA), 2))")));
        QVERIFY(t->sql.contains(QLatin1String("\"ORVEK_PEC.PKG_HISTORICO_ANOMALIA_DIA.RETORNA_PROXIMA_PROCEDENCIA\"(RECEBIMENTO.ID_GTA, 0, L.ID_LOTE_ABATE)")));
    }

    void legendQuery()
    {
        const auto t = Translator::translate(QString::fromUtf8(kLegendQuery));
        QCOMPARE(t->bindNames, (QStringList{"DATA_ABATE", "ID_LINHA_PRODUCAO"}));
        QCOMPARE(t->columns.size(), 3);
        QCOMPARE(t->columns[0].name, QStringLiteral("MOTIVO"));
        QCOMPARE(t->columns[2].name, QStringLiteral("QTDE"));
        QCOMPARE(t->columns[2].type, ValueType::Number);
        QVERIFY(t->sql.endsWith(QLatin1String(" GROUP BY MOTIVO, DESCRICAO HAVING SUM(QTDE) > 0 ORDER BY MOTIVO NULLS LAST")));
        QVERIFY(t->sql.contains(QLatin1String(
            "AND NOT (G1.DESCLASSIFICADO = 1 AND G1.MOTIVO_DESCLASSIFICACAO = D.MOTIVO_DESCLASSIFICACAO AND EXISTS (")));
        QVERIFY(t->sql.contains(QLatin1String("(SELECT COUNT(*) AS \"COUNT(*)\" FROM ORVEK_PEC.DIA D WHERE D.ID_GTA = G.ID_GTA) AS \"REGISTROS\"")));
    }

    // Cut anywhere, a statement fails with a place inside the text, never with a crash.
    void truncatedStatementsFailInside()
    {
        const QString text = QString::fromUtf8(kReportQuery);
        for (int n = 1; n < text.size(); ++n) {
            if (!text.at(n).isSpace() || text.at(n - 1).isSpace())
                continue;  // cut once after each token
            const QString prefix = text.left(n);
            try {
                Translator::translate(prefix);
            } catch (const TranslationError& e) {
                const QStringList lines = prefix.split(u'\n');
                QVERIFY2(e.line() >= 1 && e.line() <= lines.size(), qPrintable(e.text()));
                QVERIFY2(e.column() >= 1 && e.column() <= lines.at(e.line() - 1).size() + 1, qPrintable(e.text()));
            }
        }
    }

    void columnTypes_data()
    {
        QTest::addColumn<QString>("oracle");
        QTest::addColumn<ValueType>("type");
        QTest::addColumn<QString>("bindName");
        QTest::newRow("TO_DATE is a date") << "select to_date(a, 'dd/mm/yyyy') from t" << ValueType::Date << "";
        QTest::newRow("SYSDATE plus days is a date") << "select sysdate + 1 from dual" << ValueType::Date << "";
        QTest::newRow("date minus date is a number") << "select sysdate - to_date(a) from t" << ValueType::Number << "";
        QTest::newRow("MAX of a date is a date") << "select max(to_date(a)) from t" << ValueType::Date << "";
        QTest::newRow("NVL takes its arguments' type") << "select nvl(a, sysdate) from t" << ValueType::Date << "";
        QTest::newRow("date through a derived table") << "select x.d from (select sysdate d from dual) x" << ValueType::Date << "";
        QTest::newRow("date through SELECT * of a derived table") << "select * from (select sysdate d from dual)" << ValueType::Date << "";
        QTest::newRow("number literal") << "select 1 from dual" << ValueType::Number << "";
        QTest::newRow("COUNT") << "select count(*) from t" << ValueType::Number << "";
        QTest::newRow("ROUND") << "select round(a) from t" << ValueType::Number << "";
        QTest::newRow("ROW_NUMBER") << "select row_number() over (order by a) from t" << ValueType::Number << "";
        QTest::newRow("arithmetic") << "select a * b from t" << ValueType::Number << "";
        QTest::newRow("string literal") << "select 'x' from t" << ValueType::Text << "";
        QTest::newRow("concatenation of numbers is text") << "select 1 || 2 from t" << ValueType::Text << "";
        QTest::newRow("TO_CHAR of a date is text") << "select to_char(sysdate) from dual" << ValueType::Text << "";
        QTest::newRow("DECODE takes its results' type") << "select decode(a, 1, 'x', 'y') from t" << ValueType::Text << "";
        QTest::newRow("bare bind is echoed") << "select :Data_Abate d from t" << ValueType::Unknown << "DATA_ABATE";
        QTest::newRow("bind echoed through a derived table")
            << "select y.d from (select :p d from t) y" << ValueType::Unknown << "P";
        QTest::newRow("table column is unknown") << "select a from t" << ValueType::Unknown << "";
        QTest::newRow("package call is unknown") << "select pkg.f(1) from t" << ValueType::Unknown << "";
    }
    void columnTypes()
    {
        QFETCH(QString, oracle);
        QFETCH(ValueType, type);
        QFETCH(QString, bindName);
        const auto t = Translator::translate(oracle);
        QCOMPARE(t->columns.size(), 1);
        QCOMPARE(t->columns[0].type, type);
        QCOMPARE(t->columns[0].bindName, bindName);
    }

    void starOverATableLeavesColumnsToTheDriver()
    {
        QVERIFY(Translator::translate("select * from orvek.clausula_in")->columns.isEmpty());
        QVERIFY(Translator::translate("select t.*, 1 x from t")->columns.isEmpty());
        QCOMPARE(Translator::translate("select x.*, 1 n from (select a from t) x")->columns.size(), 2);
    }

    void bindNamesDistinctInOrderOfFirstUse()
    {
        const auto t = Translator::translate(
            "select :b, ':x' from t where a = :A and c = :B /* :z */ and d = :a -- :y\n and e = :c1");
        QCOMPARE(t->bindNames, (QStringList{"B", "A", "C1"}));
        QVERIFY(t->sql.contains(QLatin1String("A = :A AND C = :B")));
    }

    void callBlocks()
    {
        const auto t = Translator::translate("BEGIN ORVEK.PKG_ORVEK.SET_EMPRESA(:empresa); END;");
        QCOMPARE(t->kind, Translation::Kind::Call);
        QCOMPARE(t->bindNames, QStringList{"EMPRESA"});
        QCOMPARE(t->calls.size(), 1);
        QCOMPARE(t->calls[0].name, QStringLiteral("ORVEK.PKG_ORVEK.SET_EMPRESA"));
        QCOMPARE(t->calls[0].arguments.size(), 1);
        QCOMPARE(t->calls[0].arguments[0].kind, CallArgument::Kind::Bind);
        QCOMPARE(t->calls[0].arguments[0].bindName, QStringLiteral("EMPRESA"));

        const auto nls = Translator::translate("BEGIN ORVEK.SET_NLS_PARAMETERS; END;");
        QCOMPARE(nls->calls.size(), 1);
        QCOMPARE(nls->calls[0].name, QStringLiteral("ORVEK.SET_NLS_PARAMETERS"));
        QVERIFY(nls->calls[0].arguments.isEmpty());

        const auto several = Translator::translate("begin\n  pkg.a(1, -2.5, 'x', '', null);\n  b;\nend;");
        QCOMPARE(several->calls.size(), 2);
        const QList<CallArgument>& args = several->calls[0].arguments;
        QCOMPARE(args.size(), 5);
        QCOMPARE(args[0].value, QVariant(qlonglong(1)));
        QCOMPARE(args[1].value, QVariant(-2.5));
        QCOMPARE(args[2].value, QVariant(QStringLiteral("x")));
        QVERIFY(args[3].value.isNull());
        QVERIFY(args[4].value.isNull());
        QCOMPARE(several->calls[1].name, QStringLiteral("B"));
    }

    void setRole()
    {
        const auto t = Translator::translate("SET ROLE orvek_user IDENTIFIED BY Se3cret");
        QCOMPARE(t->kind, Translation::Kind::SetRole);
        QCOMPARE(t->role, QStringLiteral("ORVEK_USER"));
        QCOMPARE(t->password, QStringLiteral("Se3cret"));
        QCOMPARE(Translator::translate("SET ROLE \"Mixed\" IDENTIFIED BY \"pa ss\"")->password, QStringLiteral("pa ss"));
        // Never cached: a second translation is a new object.
        QVERIFY(Translator::translate("SET ROLE orvek_user IDENTIFIED BY Se3cret") != t);
    }

    void setRoleErrorsHideThePassword_data()
    {
        QTest::addColumn<QString>("oracle");
        QTest::newRow("extra words after the password") << "SET ROLE r IDENTIFIED BY Se3cret extra";
        QTest::newRow("misspelt IDENTIFIED") << "SET ROLE r IDENTIFED BY Se3cret";
        QTest::newRow("unterminated quoted password") << "SET ROLE r IDENTIFIED BY \"Se3cret";
        QTest::newRow("comment before the statement") << "/* x */ SET ROLE r IDENTIFIED BY Se3cret extra";
        QTest::newRow("lower case over two lines") << "set role r identified by\n Se3cret extra";
    }
    void setRoleErrorsHideThePassword()
    {
        QFETCH(QString, oracle);
        try {
            Translator::translate(oracle);
            QFAIL("no error raised");
        } catch (const TranslationError& e) {
            QVERIFY2(!e.text().contains(QLatin1String("Se3cret")), qPrintable(e.text()));
            QVERIFY(!e.statement().contains(QLatin1String("Se3cret")));
            QVERIFY(!e.snippet().contains(QLatin1String("Se3cret")));
            QVERIFY(e.statement().contains(QLatin1String("ROLE r "), Qt::CaseInsensitive));
            QVERIFY(e.statement().endsWith(QLatin1String("***")));
        }
    }

    void cacheSharesTranslations()
    {
        const QString text = QStringLiteral("select a from cached_t where b = :b");
        const auto first = Translator::translate(text);
        QCOMPARE(Translator::translate(text), first);
        QVERIFY(Translator::translate(text + u' ') != first);
    }

    // What SQLite itself reports, for constructs that need no ORA_* built-in.
    void onSqlite()
    {
        SqliteFixture db("CREATE TABLE DUAL(DUMMY); INSERT INTO DUAL VALUES ('X');"
                         "CREATE TABLE T(A, B); INSERT INTO T VALUES (1, 'x'), (NULL, 'y'), (2, NULL);");
        QCOMPARE(db.run("select a from t order by a"), (QStringList{"1", "2", "NULL"}));
        QCOMPARE(db.run("select a from t order by a desc"), (QStringList{"NULL", "2", "1"}));
        QCOMPARE(db.run("select b, row_number() over (order by a desc) n from t order by 2"),
                 (QStringList{"y|1", "NULL|2", "x|3"}));

        db.run("select a, b x, 'k' \"Mixed\", a + 1 from t");
        QCOMPARE(db.columns(), (QStringList{"A", "X", "Mixed", "A+1"}));
        db.run("select * from (select t.a, count(*) n from t group by t.a) where n = :N", {{"N", 1}});
        QCOMPARE(db.columns(), (QStringList{"A", "N"}));

        QCOMPARE(db.run("select a from t where a = :X or a = :x + 1", {{"X", 1}}), (QStringList{"1", "2"}));
        QCOMPARE(db.run("select dummy from dual"), QStringList{"X"});
        db.run("DELETE T WHERE A = :A", {{"A", 1}});
        QCOMPARE(db.run("select count(*) from t"), QStringList{"2"});
        db.run("update t x set b = 'z' where x.a = 2");
        db.run("delete t x where x.a is null");
        QCOMPARE(db.run("select a, b from t"), QStringList{"2|z"});
        QCOMPARE(db.run("select count(*) from t where rowid = :R", {{"R", "3"}}), QStringList{"1"});
    }
};

QTEST_GUILESS_MAIN(tst_Translator)
#include "tst_Translator.moc"
