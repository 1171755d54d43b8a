#include "integration/UDeDadosParaJSON.h"

#include <atomic>
#include <initializer_list>

namespace {

std::atomic<int> g_instancias{0};

struct Entrada {
    const char* coluna;
    const char* campoApi;
    TJSONTipoCampo tipo;
};

using enum TJSONTipoCampo;

// A service field without a source column maps from a single blank.
constexpr const char* kSemColuna = " ";

constexpr Entrada kEscalaAbate[] = {
    {"NUMERO_ORDEM_PRODUCAO", "nr_op", tpString},
    {"DATA_ABATE", "dt_abate", tpDate},
    {"CNPJ_FRIGORIFICO", "cnpj_emp_destino", tpString},
    {"PROPRIEDADE_RURAL", "faz_nome", tpString},
    {"NUMERO_CAR", "faz_num_car", tpString},
    {"INCRA", "faz_num_incra", tpString},
    {kSemColuna, "faz_num_lar_lau", tpString},
    {kSemColuna, "faz_num_licenca_ambiental", tpString},
    {kSemColuna, "faz_num_licenca_operacao", tpString},
    {"NIRF", "faz_num_nirf", tpString},
    {kSemColuna, "faz_num_sisbov", tpString},
    {"PROPRIEDADE_ENDERECO", "faz_endereco", tpString},
    {"PROPRIEDADE_CIDADE", "faz_cidade", tpString},
    {"PROPRIEDADE_ESTADO", "faz_estado", tpString},
    {"PROPRIEDADE_CEP", "faz_cep", tpString},
    {"ID_LOTE_ECOTRACE", "nr_lote_abate", tpString},
    {"SEQUENCIA", "nr_escala_abate", tpString},
    {"SEQUENCIA_INICIAL_LOTE", "nr_seq_abate", tpString},
    {"CURRAIS", "nr_currais", tpString},
    {"SIGLA", "mercado", tpString},
    {"QUANTIDADE", "qtde", tpInteger},
    {"ESPECIE", "tipo_animal", tpString},
    {"GTAS", "gtas", tpString},
    {"NOME_PRODUTOR", "prod_nome_razaosocial", tpString},
    {"CNPJ_PROPRIEDADE", "prod_cpf_cnpj", tpString},
    {"INSCRICAO_PRODUTOR", "prod_num_ie", tpString},
    {"NUMERO_RG", "prod_rg", tpString},
    {"RG_ORGAO_EMISSOR", "prod_rg_orgaoemissor", tpString},
    {"DATA_NASCIMENTO_FORNECEDOR", "prod_dt_nascimento", tpDate},
    {"ENDERECO", "prod_endereco", tpString},
    {"CIDADE", "prod_cidade", tpString},
    {"UF", "prod_estado", tpString},
    {"CEP", "prod_cep", tpString},
    {"E_MAIL", "prod_email", tpString},
    {kSemColuna, "dt_alteracao_escala", tpDate},
    {"NUMERO_MONITORAMENTO_TAC", "id_monitoramento", tpString},
};

constexpr Entrada kNotaFiscalProdutor[] = {
    {"CHAVE_ACESSO", "chave", tpString},
    {"NUMERO_NOTA_FISCAL_PRODUTOR", "numero", tpString},
    {"SERIE", "serie", tpString},
};

constexpr Entrada kRegistroAbate[] = {
    {"id_acabamento", "in_id_acabamento", tpInteger},
    {"id_conformacao", "in_id_conformacao", tpInteger},
    {"id_contusao", "in_flag_contusao", tpInteger},
    {"data_abate", "in_dt_abate", tpDate},
    {"id_destino_abate", "in_id_destino_abate", tpInteger},
    {"id_destino_mercado", "in_id_destino_mercado", tpNumeric},
    {"st_genero_animal", "in_st_genero_animal", tpString},
    {"st_forn_cpf_cnpj", "in_st_forn_cpf_cnpj", tpString},
    {"id_escala_abate", "in_nr_escala_abate", tpInteger},
    {"id_empresa_abate", "in_id_empresa_abate", tpString},
    {"st_forn_ie", "in_st_forn_ie", tpString},
    {"id_status_integracao", "in_id_status_integracao", tpInteger},
    {"nr_banda", "in_nr_banda", tpInteger},
    {"id_maturidade", "in_id_maturidade", tpInteger},
    {"nr_lote_abate", "in_nr_lote_abate", tpString},
    {"id_raca", "in_id_raca", tpInteger},
    {"nr_sequencial", "in_nr_sequencial", tpInteger},
    {"nr_sequencial_final", "in_nr_sequencial_final", tpInteger},
    {"st_sisbov", "in_st_sisbov", tpString},
    {"st_chip", "in_st_chip", tpString},
    {"peso", "in_peso", tpNumeric},
    {"in_dif", "in_dif", tpString},
    {"cod_barra_ind", "in_cod_barra_ind", tpString},
};

constexpr Entrada kDataAbate = {"DATA_ABATE", "in_dt_abate", tpDate};
constexpr Entrada kSequencia = {"SEQUENCIA", "in_nr_sequencial", tpInteger};
constexpr Entrada kCarcaca = {"CARCACA", "in_nr_banda", tpInteger};
constexpr Entrada kPeso = {"PESO", "in_peso", tpNumeric};
constexpr Entrada kLoteEcotrace = {"ID_LOTE_ECOTRACE", "in_nr_lote_abate", tpString};

constexpr Entrada kFornecedorLote[] = {
    {"data_abate", "v_dt_abate", tpDate},
    {"st_forn_cpf_cnpj", "v_forn_cpf_cnpj", tpString},
    {"st_forn_ie", "v_forn_ie", tpString},
    {"forn_nfs", "v_forn_nfes", tpString},
    {"nr_lote_abate", "v_nr_lote_abate", tpString},
    {"nr_sequencial", "v_nr_sequencial", tpInteger},
    {"nr_sequencial_final", "v_nr_sequencial_final", tpInteger},
    {"id_escala_abate", "v_nr_escala_abate", tpInteger},
};

constexpr Entrada kLadoCarcaca[] = {
    {"dt_abate", "in_dt_abate", tpDate},
    {"nr_sequencial", "in_nr_sequencial", tpInteger},
    {"nr_lote_abate", "in_nr_lote_abate", tpString},
    {"nr_lado", "in_nr_lado", tpInteger},
};

template <typename Entradas>
TMapaDeDados* criaMapa(const Entradas& entradas)
{
    auto* mapa = new TMapaDeDados;
    for (const Entrada& e : entradas)
        mapa->Add(QString::fromUtf8(e.coluna),
                  new TDeDadosParaJSON(QString::fromUtf8(e.coluna), QString::fromUtf8(e.campoApi), e.tipo));
    return mapa;
}

// The tables in the order they are built and destroyed.
TMapaDeDados** const kMapas[] = {
    &MapaEscalaAbate, &MapaNotaFiscalProdutor, &MapaRegistroAbate, &MapaPesoCarcacaLote,
    &MapaPesoCarcaca, &MapaCarcacaLote, &MapaFornecedorLote, &MapaLadoCarcaca,
};

bool g_inicializado = false;

} // namespace

TMapaDeDados* MapaEscalaAbate = nullptr;
TMapaDeDados* MapaNotaFiscalProdutor = nullptr;
TMapaDeDados* MapaRegistroAbate = nullptr;
TMapaDeDados* MapaPesoCarcacaLote = nullptr;
TMapaDeDados* MapaPesoCarcaca = nullptr;
TMapaDeDados* MapaCarcacaLote = nullptr;
TMapaDeDados* MapaFornecedorLote = nullptr;
TMapaDeDados* MapaLadoCarcaca = nullptr;

TDeDadosParaJSON::TDeDadosParaJSON(const QString& ANomeColunaDataSet, const QString& ANomeColunaAPI,
                                   TJSONTipoCampo ATipoDoCampoJSon)
    : FNomeColunaDataSet(ANomeColunaDataSet), FNomeColunaAPI(ANomeColunaAPI),
      FTipoDoCampoJSON(ATipoDoCampoJSon)
{
    ++g_instancias;
}

TDeDadosParaJSON::~TDeDadosParaJSON()
{
    --g_instancias;
}

int TDeDadosParaJSON::InstanciasVivas()
{
    return g_instancias;
}

void TMapaDeDados::Add(const QString& key, TDeDadosParaJSON* mapping)
{
    m_entries.append({key, mapping});
}

int TMapaDeDados::IndexOf(const QString& key) const
{
    for (int i = 0; i < Count(); ++i)
        if (m_entries.at(i).first.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

namespace UDeDadosParaJSON {

void Initialization()
{
    if (g_inicializado)
        return;
    g_inicializado = true;
    MapaEscalaAbate = criaMapa(kEscalaAbate);
    MapaNotaFiscalProdutor = criaMapa(kNotaFiscalProdutor);
    MapaRegistroAbate = criaMapa(kRegistroAbate);
    MapaPesoCarcacaLote = criaMapa(std::initializer_list<Entrada>{kDataAbate, kSequencia, kCarcaca, kPeso, kLoteEcotrace});
    MapaPesoCarcaca = criaMapa(std::initializer_list<Entrada>{kDataAbate, kSequencia, kCarcaca, kPeso});
    MapaCarcacaLote = criaMapa(std::initializer_list<Entrada>{kDataAbate, kSequencia, kCarcaca, kLoteEcotrace});
    MapaFornecedorLote = criaMapa(kFornecedorLote);
    MapaLadoCarcaca = criaMapa(kLadoCarcaca);
}

void Finalization()
{
    if (!g_inicializado)
        return;
    g_inicializado = false;
    for (TMapaDeDados** mapa : kMapas) {
        if (!*mapa)
            continue;
        for (int i = 0; i < (*mapa)->Count(); ++i)
            delete (*mapa)->Mapping(i);
        delete *mapa;
        *mapa = nullptr;
    }
}

} // namespace UDeDadosParaJSON
