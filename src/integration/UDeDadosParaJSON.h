#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>

// Column-to-JSON field maps for the outside cattle traceability service. The eight
// tables are shared, read-only data: built once at module start, destroyed at unload.

// JSON value type of a field.
enum class TJSONTipoCampo : std::uint8_t {
    tpString = 0,
    tpNumeric = 1,
    tpInteger = 2,
    tpBoolean = 3,
    tpDate = 4,
    tpDateTime = 5,
    tpMoney = 6,
};

// One mapping: a result-set column, the service's JSON field and its value type.
class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(const QString& ANomeColunaDataSet, const QString& ANomeColunaAPI,
                     TJSONTipoCampo ATipoDoCampoJSon);
    ~TDeDadosParaJSON();
    TDeDadosParaJSON(const TDeDadosParaJSON&) = delete;
    TDeDadosParaJSON& operator=(const TDeDadosParaJSON&) = delete;

    QString NomeColunaDataSet() const { return FNomeColunaDataSet; }
    QString NomeColunaAPI() const { return FNomeColunaAPI; }
    TJSONTipoCampo TipoDoCampoJSON() const { return FTipoDoCampoJSON; }
    void SetNomeColunaDataSet(const QString& value) { FNomeColunaDataSet = value; }
    void SetNomeColunaAPI(const QString& value) { FNomeColunaAPI = value; }
    void SetTipoDoCampoJSON(TJSONTipoCampo value) { FTipoDoCampoJSON = value; }

    // Mapping objects alive in the process; lets a host check that unload freed them all.
    static int InstanciasVivas();

private:
    QString FNomeColunaDataSet;
    QString FNomeColunaAPI;
    TJSONTipoCampo FTipoDoCampoJSON;
};

// An ordered, unsorted list of (key, mapping) pairs: duplicate keys allowed, keys
// compared without letter case, mappings not owned.
class TMapaDeDados {
public:
    void Add(const QString& key, TDeDadosParaJSON* mapping);
    int Count() const { return int(m_entries.size()); }
    QString Key(int index) const { return m_entries.at(index).first; }
    TDeDadosParaJSON* Mapping(int index) const { return m_entries.at(index).second; }
    // Position of the first entry with this key, -1 when there is none.
    int IndexOf(const QString& key) const;

private:
    QList<QPair<QString, TDeDadosParaJSON*>> m_entries;
};

// The eight tables, null before start-up and after unload.
extern TMapaDeDados* MapaEscalaAbate;
extern TMapaDeDados* MapaNotaFiscalProdutor;
extern TMapaDeDados* MapaRegistroAbate;
extern TMapaDeDados* MapaPesoCarcacaLote;
extern TMapaDeDados* MapaPesoCarcaca;
extern TMapaDeDados* MapaCarcacaLote;
extern TMapaDeDados* MapaFornecedorLote;
extern TMapaDeDados* MapaLadoCarcaca;

namespace UDeDadosParaJSON {
// Builds the eight tables; a second call does nothing.
void Initialization();
// Destroys every mapping, first to last, then each table; a second call does nothing.
void Finalization();
} // namespace UDeDadosParaJSON
