#pragma once

#include "hostdb/SqliteWriter.h"

#include <QDate>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

// A small stand-in database for the report's tests: one company, line 101, a town
// with a postcode, two species (male, female), destination classes 1..6 traceable in
// that priority order plus class 7 outside traceability, and a few reasons. Lots are
// added in a few calls; commit() closes the database and connectionText() logs in.
class PlantaTeste {
public:
    static constexpr int kLinha = 101;
    static constexpr int kNaoRastreada = 7;
    static const QDate kDia;

    PlantaTeste();
    ~PlantaTeste();

    void linha(const QVariantList& values);
    void entidade(int id, const QString& nome);
    // A row of an ORVEK_PEC table.
    void row(const char* table, const QVariantList& values);
    // A statement on the fixture's files, schemas attached under their names.
    void exec(const QString& sql);

    struct Lote {
        int id;
        int ordem;
        int recebimento; // the first receipt, already placed in a pen of the lot
    };
    // A lot of the day on the line, with its order, one receipt from `fazenda` and one
    // pen record for it. The raiser arguments are entity ids (or null).
    Lote lote(int sequencia, int classePropria, const QVariant& pecuaristaLote = {},
              const QVariant& acessor = {}, const QVariant& proprietario = {}, int fazenda = 1,
              const QString& chegada = QStringLiteral("04:00:00"), const QDate& dia = kDia);
    // A receipt of the lot's order, placed in one pen of the lot with no head of its own.
    int recebimento(const Lote& lote, int fazenda = 1, const QString& chegada = QStringLiteral("04:00:00"));
    // A GTA of a receipt in the lot with per-animal records: `machos` then `femeas`
    // animals, each moved to `classe` by an anomaly entry (unless it is the lot's own).
    int gtaComAnimais(const Lote& lote, int recebimento, int classe, int machos, int femeas,
                      const QVariant& desclassificado = {}, int numero = 0);
    // A GTA of a receipt without per-animal records, counted from the pens.
    int gtaSemAnimais(const Lote& lote, int recebimento, const QVariant& classe = {}, int numero = 0);
    // A pen record of a receipt item of the given species in the lot.
    void curral(const Lote& lote, int recebimento, int especie, const QVariantList& quantidades,
                const QString& situacao = QStringLiteral("C"));

    void commit();
    QByteArray connectionText() const;
    QString diretorio() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<r01::hostdb::SqliteWriter> m_w;
    int m_next = 1000;
    int m_classeDoLote = 0;
    QHash<int, int> m_classePropria;
};
