#include "hostdb/DemoDay.h"

#include "hostdb/SplitMix64.h"
#include "hostdb/SqliteWriter.h"
#include "platform/core/DayDate.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QStringList>
#include <QtEndian>

namespace r01::hostdb {

namespace {

// Destination classes.
enum Destination {
    UE = 1, CHINA = 2, LISTA = 3, MERCADO_INTERNO = 4, MI_RECLASSIFICADO = 5, CHINA_MIUDOS = 6,
    SISBOV = 7, NAO_CONFORME = 8, HILTON = 9
};
enum Species { BOI = 1, VACA = 2, NOVILHA = 3, NOVILHO = 4 };

constexpr qint64 kFarmWithoutPostcode = 9001;
constexpr qint64 kFarmWithoutOwner = 9002;
constexpr qint64 kLongNameEntity = 199;
constexpr int kRaisers = 40;
constexpr int kAssessors = 8;
constexpr int kFarms = 30;

const char* const kFirstNames[] = {"José", "João", "Antônio", "Francisco", "Carlos", "Paulo", "Pedro", "Luiz",
                                   "Maria", "Ana", "Francisca", "Antônia", "Adriana", "Juliana", "Márcia",
                                   "Sebastião", "Geraldo", "Aparecida", "Raimundo", "Conceição"};
const char* const kSurnames[] = {"da Silva", "dos Santos", "Oliveira", "Souza", "Rodrigues", "Ferreira",
                                 "Alves", "Pereira", "Lima", "Gomes", "Ribeiro", "Carvalho", "Almeida",
                                 "Lopes", "Barbosa", "Araújo", "Cardoso", "Rocha", "Mendonça", "Guimarães"};
const char* const kFarmNames[] = {"Santa Rita", "Boa Esperança", "São João", "Três Irmãos", "Santa Fé",
                                  "Água Limpa", "Bela Vista", "Rio Bonito", "São Sebastião", "Ouro Verde",
                                  "Santo Antônio", "Barra Mansa", "Capão Alto", "Nossa Senhora Aparecida",
                                  "Pontal", "Sete Lagoas", "Cachoeira", "Paraíso", "Recanto", "Serra Dourada"};

struct City {
    int id;
    const char* name;
    const char* uf;
    const char* postcode;
};
const City kCities[] = {
    {1, "Barretos", "SP", "14780000"},    {2, "Araguaína", "TO", "77800000"},
    {3, "Goiânia", "GO", "74000000"},     {4, "Campo Grande", "MS", "79000000"},
    {5, "Cuiabá", "MT", "78000000"},      {6, "Uberaba", "MG", "38000000"},
    {7, "Presidente Prudente", "SP", "19000000"}, {8, "Rio Verde", "GO", "75900000"},
    {9, "Marabá", "PA", "68500000"},      {10, "Ji-Paraná", "RO", "76900000"},
};

enum class Raiser { Lot, Assessor, OrderOwner, FarmOwner, None, LongName };

// One lot to write. Animals are spread over the classes (the first is the lot's own
// destination); anomalies are decided here, before anything is written.
struct LotPlan {
    int line = demo::kMainLine;
    QDate date;
    int head = 20;
    QList<int> classes{UE};
    Raiser raiser = Raiser::Lot;
    qint64 farm = 0;
    int receipts = 1;
    int gtasPerReceipt = 1;
    bool sparseGtaNumbers = false;
    bool lastReceiptWithoutRecords = false;
    bool withoutRecords = false;
    bool zeroCounts = false;
    bool penLosses = false;
    QStringList gtaReasons;    // the first GTA is disqualified for these
    QStringList animalReasons; // the first animals of the first GTA are disqualified, one reason each
    int disqualifiedTo = MERCADO_INTERNO;
    int missingRecords = 0;    // the last GTA with records lacks this many
    int sanitary = 0;
};

struct Animal {
    bool male = true;
    int destination = UE;
};

QString dbText(const QDateTime& moment)
{
    return daydate::toDbText(moment);
}

// A small logo drawn pixel by pixel: stripes in the company's colour and a white disc.
QByteArray logoBitmap(QRgb colour)
{
    QImage image(96, 40, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int dx = x - 20, dy = y - 20;
            const bool disc = dx * dx + dy * dy <= 14 * 14;
            image.setPixel(x, y, disc ? qRgb(255, 255, 255) : ((x + y) / 6) % 2 ? colour : qRgb(40, 40, 40));
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// The 8-byte header that older clients stored before the bitmap.
QByteArray withLegacyHeader(const QByteArray& bitmap)
{
    QByteArray header(8, '\0');
    qToLittleEndian<quint16>(1, header.data());
    qToLittleEndian<quint16>(0x0100, header.data() + 2);
    qToLittleEndian<quint32>(quint32(bitmap.size()), header.data() + 4);
    return header + bitmap;
}

class DayWriter {
public:
    DayWriter(SqliteWriter& writer, const DemoDayOptions& options)
        : m_w(writer), m_options(options), m_rng(options.seed) {}

    void run()
    {
        writeReferenceData();
        const QList<LotPlan> specials = specialLots();
        for (int i = 0; i < m_options.lots; ++i)
            writeLot(i < specials.size() ? specials[i] : randomLot(i - int(specials.size())));
        // Lots of the day before, so that the date filter matters.
        for (int i = 0; i < 2; ++i) {
            LotPlan plan = randomLot(i + 2);
            plan.line = demo::kMainLine;
            plan.date = m_options.date.addDays(-1);
            writeLot(plan);
        }
    }

private:
    void writeReferenceData();
    QList<LotPlan> specialLots() const;
    LotPlan randomLot(int index);
    void writeLot(const LotPlan& plan);
    QString personName()
    {
        return QStringLiteral("%1 %2 %3")
            .arg(QString::fromUtf8(kFirstNames[m_rng.between(0, 19)]),
                 QString::fromUtf8(kSurnames[m_rng.between(0, 19)]),
                 QString::fromUtf8(kSurnames[m_rng.between(0, 19)]));
    }
    QDateTime at(const QDate& date, int seconds) const { return QDateTime(date, QTime(0, 0)).addSecs(seconds); }

    SqliteWriter& m_w;
    DemoDayOptions m_options;
    SplitMix64 m_rng;
    QHash<QString, int> m_sequences;
    QHash<int, int> m_lineCompany;
    QHash<qint64, QString> m_farmState; // permits are issued in the farm's state
    qint64 m_order = 0, m_lot = 0, m_receipt = 0, m_item = 0, m_pen = 0, m_gta = 0, m_dia = 0;
    qint64 m_diaHistory = 0, m_gtaHistory = 0, m_record = 0, m_sanitary = 0;
    qint64 m_gtaNumber = 104000;
    int m_penName = 0;
};

void DayWriter::writeReferenceData()
{
    const QByteArray plainLogo = logoBitmap(qRgb(160, 20, 30));
    m_w.insert(QStringLiteral("ORVEK_FIS.EMPRESA"),
               {1, QStringLiteral("Frigorífico Boa Vista Ltda"), QStringLiteral("1234"),
                QStringLiteral("Barretos"), QStringLiteral("SP"), plainLogo});
    m_w.insert(QStringLiteral("ORVEK_FIS.EMPRESA"),
               {2, QStringLiteral("Frigorífico Vale do Araguaia S.A."), QStringLiteral("2231"),
                QStringLiteral("Araguaína"), QStringLiteral("TO"), withLegacyHeader(logoBitmap(qRgb(20, 90, 40)))});
    m_w.insert(QStringLiteral("ORVEK_FIS.EMPRESA"),
               {3, QStringLiteral("Carnes Serra Azul Ltda"), QStringLiteral("4410"), QStringLiteral("Rio Verde"),
                QStringLiteral("GO"), QVariant()});
    m_w.insert(QStringLiteral("ORVEK_PEC.PARAMETROS"), {1, 1});
    m_w.insert(QStringLiteral("ORVEK_PEC.PARAMETROS"), {3, 0});

    struct Line {
        int id, company;
        const char* description;
        const char* sif;
        const char* place;
        int active;
        const char* process;
    };
    const Line lines[] = {
        {101, 1, "Abate Bovinos - Linha 1", "1234", "Barretos-SP", 1, "M"},
        {102, 1, "Abate Bovinos - Linha 2", nullptr, nullptr, 1, "M"},
        {103, 1, "Desossa", "1234", "Barretos-SP", 1, "D"},
        {104, 1, "Abate Bovinos - Linha 3 (desativada)", "1234", "Barretos-SP", 0, "M"},
        {201, 2, "Abate Bovinos", nullptr, "Araguaína-TO", 1, "M"},
        {202, 2, "Miúdos", "2231", "Araguaína-TO", 1, "S"},
        {301, 3, "Abate Bovinos", "4410", "Rio Verde-GO", 1, "M"},
    };
    auto text = [](const char* s) { return s ? QVariant(QString::fromUtf8(s)) : QVariant(); };
    for (const Line& l : lines) {
        m_lineCompany.insert(l.id, l.company);
        m_w.insert(QStringLiteral("ORVEK_PCP.LINHA_PRODUCAO"),
                   {l.id, l.company, text(l.description), text(l.sif), text(l.place), l.active, text(l.process)});
    }

    for (const City& c : kCities) {
        m_w.insert(QStringLiteral("ORVEK_FIN.CIDADE"), {c.id, QString::fromUtf8(c.name), QString::fromUtf8(c.uf)});
        m_w.insert(QStringLiteral("ORVEK_FIN.CEP"),
                   {QString::fromUtf8(c.postcode), c.id, QStringLiteral("Zona Rural")});
    }

    for (int i = 1; i <= kRaisers; ++i)
        m_w.insert(QStringLiteral("ORVEK_VEN.ENTIDADE"), {i, personName(), QVariant()});
    for (int i = 1; i <= kAssessors; ++i)
        m_w.insert(QStringLiteral("ORVEK_VEN.ENTIDADE"),
                   {100 + i, QStringLiteral("Assessoria Pecuária ") + personName(), QVariant()});
    const QString longName = QStringLiteral(
        "Condomínio Agropecuário dos Herdeiros de Sebastião Rodrigues Guimarães e Maria Aparecida "
        "Guimarães, representado por seu inventariante Francisco Rodrigues Guimarães Neto, "
        "Fazendas Reunidas Santa Rita, Boa Esperança e Água Limpa do Vale do Araguaia");
    m_w.insert(QStringLiteral("ORVEK_VEN.ENTIDADE"), {kLongNameEntity, longName, QVariant()});

    for (int i = 1; i <= kFarms; ++i) {
        const City& city = kCities[m_rng.between(0, 9)];
        m_farmState.insert(i, QString::fromUtf8(city.uf));
        m_w.insert(QStringLiteral("ORVEK_PEC.PROPRIEDADE_RURAL"),
                   {i, QStringLiteral("Fazenda ") + QString::fromUtf8(kFarmNames[m_rng.between(0, 19)]),
                    QString::fromUtf8(city.postcode), m_rng.between(1, kRaisers)});
    }
    m_farmState.insert(kFarmWithoutPostcode, QStringLiteral("TO"));
    m_farmState.insert(kFarmWithoutOwner, QStringLiteral("MS"));
    m_w.insert(QStringLiteral("ORVEK_PEC.PROPRIEDADE_RURAL"),
               {kFarmWithoutPostcode, QStringLiteral("Sítio Beira Rio"), QVariant(), 1});
    m_w.insert(QStringLiteral("ORVEK_PEC.PROPRIEDADE_RURAL"),
               {kFarmWithoutOwner, QStringLiteral("Fazenda Retiro Velho"), QStringLiteral("79000000"), QVariant()});

    m_w.insert(QStringLiteral("ORVEK_PEC.ESPECIE_GADO"), {BOI, QStringLiteral("Boi"), QStringLiteral("M")});
    m_w.insert(QStringLiteral("ORVEK_PEC.ESPECIE_GADO"), {VACA, QStringLiteral("Vaca"), QStringLiteral("F")});
    m_w.insert(QStringLiteral("ORVEK_PEC.ESPECIE_GADO"), {NOVILHA, QStringLiteral("Novilha"), QStringLiteral("F")});
    m_w.insert(QStringLiteral("ORVEK_PEC.ESPECIE_GADO"), {NOVILHO, QStringLiteral("Novilho"), QStringLiteral("M")});

    struct Class {
        int id;
        const char* code;
        const char* description;
        int priority; // 0: none
        const char* traceability;
    };
    const Class classes[] = {
        {UE, "UE", "União Europeia", 1, "S"},
        {CHINA, "CHI", "China", 2, "S"},
        {LISTA, "LIS", "Lista TRACES", 3, "S"},
        {MERCADO_INTERNO, "MI", "Mercado Interno", 4, "S"},
        {MI_RECLASSIFICADO, "MI", "Mercado Interno - Reclassificado", 4, "S"},
        {CHINA_MIUDOS, "CHI", "China - Cota Miúdos", 6, "S"},
        {SISBOV, "SIS", "Sisbov Não Habilitado", 0, "S"},
        {NAO_CONFORME, "NC", "Não Conforme", 8, nullptr},
        {HILTON, "HIL", "Cota Hilton", 5, nullptr},
    };
    for (const Class& c : classes)
        m_w.insert(QStringLiteral("ORVEK_PEC.DESTINO_ABATE"),
                   {c.id, text(c.code), text(c.description), c.priority ? QVariant(c.priority) : QVariant(),
                    text(c.traceability)});

    const char* const reasons[][3] = {
        {"SB", "Animal sem DIA", "1"},      {"BD", "Brinco danificado", "1"},
        {"DI", "Documentação irregular", "1"}, {"TR", "Trânsito irregular", "1"},
        {"VC", "Vacinação vencida", "0"},   {"QR", "Quarentena não cumprida", "1"},
    };
    for (const auto& r : reasons)
        m_w.insert(QStringLiteral("ORVEK_PEC.MOTIVO_DESCLASSIFICACAO"), {text(r[0]), text(r[1]), QString::fromLatin1(r[2]).toInt()});
    const char* const sanitaryReasons[] = {"Fratura", "Contusão generalizada", "Caquexia", "Hipertermia"};
    for (int i = 0; i < 4; ++i)
        m_w.insert(QStringLiteral("ORVEK_PEC.MOTIVO_ABATE_SANITARIO"), {i + 1, text(sanitaryReasons[i])});
}

QList<LotPlan> DayWriter::specialLots() const
{
    const QDate day = m_options.date;
    auto plan = [&](int head, QList<int> classes, Raiser raiser) {
        LotPlan p;
        p.date = day;
        p.head = head;
        p.classes = std::move(classes);
        p.raiser = raiser;
        return p;
    };
    QList<LotPlan> lots = {
        plan(18, {UE}, Raiser::Lot),
        plan(24, {UE, MERCADO_INTERNO}, Raiser::Assessor),
        plan(30, {CHINA, UE, MERCADO_INTERNO}, Raiser::OrderOwner),
        plan(36, {UE, CHINA, LISTA, MERCADO_INTERNO}, Raiser::FarmOwner),
        plan(40, {MERCADO_INTERNO, UE, CHINA, LISTA, CHINA_MIUDOS}, Raiser::None),
        plan(48, {UE, CHINA, LISTA, MERCADO_INTERNO, CHINA_MIUDOS, SISBOV}, Raiser::LongName),
        plan(12, {UE}, Raiser::Lot),
        plan(15, {UE}, Raiser::Lot),
        plan(70, {UE}, Raiser::Lot),
        plan(26, {UE, MERCADO_INTERNO, MI_RECLASSIFICADO}, Raiser::Lot),
        plan(22, {CHINA}, Raiser::Lot),
        plan(25, {UE}, Raiser::Lot),
        plan(32, {MERCADO_INTERNO}, Raiser::Lot),
        plan(28, {UE, NAO_CONFORME, HILTON}, Raiser::Lot),
        plan(30, {UE}, Raiser::Lot),
        plan(20, {CHINA}, Raiser::Lot),
    };
    auto special = [&lots](int sequence) -> LotPlan& { return lots[sequence - 1]; };
    special(demo::lot::kNoRaiser).farm = kFarmWithoutOwner;
    special(demo::lot::kZeroCounts).withoutRecords = true;
    special(demo::lot::kZeroCounts).zeroCounts = true;
    special(demo::lot::kFarmWithoutPostcode).farm = kFarmWithoutPostcode;
    special(demo::lot::kLongGtaList).sparseGtaNumbers = true;
    LotPlan& disqualifiedGta = special(demo::lot::kAnimalOfDisqualifiedGta);
    disqualifiedGta.gtaReasons = {QStringLiteral("DI"), QStringLiteral("TR")};
    disqualifiedGta.animalReasons = {QStringLiteral("DI"), QStringLiteral("BD")};
    LotPlan& missingRecords = special(demo::lot::kMissingAnimalRecords);
    missingRecords.receipts = 2;
    missingRecords.gtasPerReceipt = 2;
    missingRecords.missingRecords = 3;
    LotPlan& fromPens = special(demo::lot::kCountedFromPens);
    fromPens.receipts = 2;
    fromPens.lastReceiptWithoutRecords = true;
    fromPens.penLosses = true;
    LotPlan& outside = special(demo::lot::kOutsideTraceability);
    outside.animalReasons = {QStringLiteral("VC"), QStringLiteral("QR")};
    outside.disqualifiedTo = NAO_CONFORME;
    special(demo::lot::kSanitarySlaughter).sanitary = 3;
    LotPlan& twoSeries = special(demo::lot::kTwoGtaSeries);
    twoSeries.receipts = 2;
    twoSeries.gtasPerReceipt = 3;
    return lots;
}

LotPlan DayWriter::randomLot(int index)
{
    LotPlan p;
    p.date = m_options.date;
    const int pick = m_rng.between(1, 100);
    p.line = index == 0 ? demo::kCleanLine
           : index == 1 ? 201
           : pick <= 55 ? demo::kMainLine
           : pick <= 75 ? demo::kCleanLine
           : pick <= 90 ? 201
           : pick <= 95 ? 104
                        : 301;
    p.head = m_rng.between(20, 180);
    const int own = m_rng.between(1, 100);
    p.classes = {own <= 40 ? UE : own <= 65 ? CHINA : own <= 90 ? MERCADO_INTERNO : SISBOV};
    if (m_rng.chance(30))
        p.classes.append(p.classes.first() == MERCADO_INTERNO ? MI_RECLASSIFICADO : MERCADO_INTERNO);
    if (m_rng.chance(5))
        p.classes.append(NAO_CONFORME);
    const int raiser = m_rng.between(1, 100);
    p.raiser = raiser <= 70 ? Raiser::Lot : raiser <= 85 ? Raiser::OrderOwner : Raiser::Assessor;
    p.receipts = m_rng.chance(30) ? 2 : 1;
    p.gtasPerReceipt = m_rng.between(1, 3);
    p.lastReceiptWithoutRecords = m_rng.chance(15);
    if (p.line == demo::kCleanLine)
        return p;
    p.penLosses = m_rng.chance(10);
    if (m_rng.chance(5))
        p.gtaReasons = {QStringLiteral("DI")};
    static const char* const reasons[] = {"BD", "DI", "TR", "VC", "QR"};
    if (m_rng.chance(10))
        p.animalReasons = {QString::fromLatin1(reasons[m_rng.between(0, 4)])};
    if (m_rng.chance(8))
        p.missingRecords = m_rng.between(1, 3);
    if (m_rng.chance(8))
        p.sanitary = m_rng.between(1, 2);
    return p;
}

void DayWriter::writeLot(const LotPlan& plan)
{
    const QString sequenceKey = QString::number(plan.line) + plan.date.toString(Qt::ISODate);
    const int sequence = ++m_sequences[sequenceKey];
    const int company = m_lineCompany.value(plan.line);
    const QVariant none;
    const qint64 farm = plan.farm ? plan.farm : m_rng.between(1, kFarms);

    QVariant lotRaiser, owner, assessor;
    const QVariant someRaiser = m_rng.between(1, kRaisers);
    const QVariant someAssessor = 100 + m_rng.between(1, kAssessors);
    switch (plan.raiser) {
    case Raiser::Lot: lotRaiser = someRaiser; owner = m_rng.between(1, kRaisers); assessor = someAssessor; break;
    case Raiser::LongName: lotRaiser = kLongNameEntity; owner = someRaiser; break;
    case Raiser::Assessor: assessor = someAssessor; break;
    case Raiser::OrderOwner: owner = someRaiser; assessor = someAssessor; break;
    case Raiser::FarmOwner:
    case Raiser::None: break;
    }

    const qint64 order = ++m_order;
    m_w.insert(QStringLiteral("ORVEK_PEC.ORDEM_COMPRA_GADO"),
               {order, company, plan.line, dbText(at(plan.date.addDays(-4), 10 * 3600)), assessor, owner, farm});
    const qint64 lot = ++m_lot;
    const int ownClass = plan.classes.first();
    m_w.insert(QStringLiteral("ORVEK_PEC.LOTE_ABATE"),
               {lot, order, sequence, dbText(at(plan.date, 0)), ownClass, lotRaiser});

    // Animals in class order: every extra class gets a few, the lot's own class the rest.
    QList<Animal> animals;
    for (qsizetype c = plan.classes.size() - 1; c >= 0; --c) {
        const int count = c == 0 ? plan.head - int(animals.size())
                                 : m_rng.between(1, qMax(1, plan.head / int(2 * plan.classes.size())));
        for (int i = 0; i < count; ++i)
            animals.append({m_rng.chance(55), plan.classes[c]});
    }

    struct Placed {
        qint64 dia; // 0: no animal record
        int destination;
    };
    QList<Placed> slaughtered;
    int firstGtaOfLot = 0;
    int animalReasonIndex = 0;
    qsizetype start = 0;
    for (int r = 0; r < plan.receipts; ++r) {
        const qsizetype end = r + 1 == plan.receipts ? animals.size() : start + animals.size() / plan.receipts;
        const QList<Animal> chunk = animals.mid(start, end - start);
        start = end;
        const bool records = !plan.withoutRecords && !(plan.lastReceiptWithoutRecords && r + 1 == plan.receipts && r > 0);

        const qint64 receipt = ++m_receipt;
        const int arrival = -10 * 3600 + m_rng.between(0, 15 * 3600); // 14:00 the day before to 05:00
        m_w.insert(QStringLiteral("ORVEK_PEC.RECEBIMENTO_GADO"),
                   {receipt, order, farm, dbText(at(plan.date, arrival))});

        // One receipt item per sex, placed in one or two pens.
        for (const bool male : {true, false}) {
            int count = 0;
            for (const Animal& a : chunk)
                count += a.male == male ? 1 : 0;
            if (count == 0)
                continue;
            const int species = male ? (m_rng.chance(70) ? BOI : NOVILHO) : (m_rng.chance(70) ? VACA : NOVILHA);
            const qint64 item = ++m_item;
            m_w.insert(QStringLiteral("ORVEK_PEC.ITEM_RECEBIMENTO_GADO"), {item, receipt, species, count});
            const int pens = count > 10 && m_rng.chance(50) ? 2 : 1;
            for (int p = 0; p < pens; ++p) {
                int quantity = p + 1 == pens ? count - (count / pens) * (pens - 1) : count / pens;
                QVariant rejected, emergency, dead;
                if (plan.penLosses && p == 0 && quantity > 3) {
                    rejected = 1;
                    emergency = 1;
                    dead = 1;
                    quantity -= 3;
                }
                const QString pen = QStringLiteral("C%1").arg(m_penName++ % 48 + 1, 2, 10, QLatin1Char('0'));
                m_w.insert(QStringLiteral("ORVEK_PEC.LOTE_ABATE_CURRAL"),
                           {++m_pen, lot, item, pen, QStringLiteral("C"),
                            plan.zeroCounts ? QVariant(0) : QVariant(quantity), plan.zeroCounts ? none : rejected,
                            plan.zeroCounts ? none : emergency, plan.zeroCounts ? none : dead});
            }
        }

        // GTAs: consecutive numbers of one series per receipt, or scattered numbers, one per animal.
        const QString uf = m_farmState.value(farm);
        const QString series = QString(QChar(char16_t(u'A' + receipt % 6)));
        const int gtaCount = plan.sparseGtaNumbers ? int(chunk.size())
                                                   : qMin<int>(records ? plan.gtasPerReceipt : 1, int(chunk.size()));
        qsizetype from = 0;
        for (int g = 0; g < gtaCount; ++g) {
            const qsizetype to = g + 1 == gtaCount ? chunk.size() : from + chunk.size() / gtaCount;
            const QList<Animal> carried = chunk.mid(from, to - from);
            from = to;
            m_gtaNumber += plan.sparseGtaNumbers ? m_rng.between(2, 5) : 1;
            const qint64 gta = ++m_gta;
            const bool firstGta = firstGtaOfLot++ == 0;
            const bool disqualified = firstGta && !plan.gtaReasons.isEmpty();
            int ranges[10] = {};
            for (const Animal& a : carried)
                ++ranges[(a.male ? 0 : 5) + m_rng.between(1, 3)];
            QVariantList row{gta, receipt, lot, uf, series, m_gtaNumber, disqualified ? 1 : 0,
                             disqualified ? QVariant(plan.gtaReasons.first()) : none};
            for (int count : ranges)
                row.append(count ? QVariant(count) : none);
            m_w.insert(QStringLiteral("ORVEK_PEC.GTA"), row);
            if (disqualified)
                for (const QString& reason : plan.gtaReasons)
                    m_w.insert(QStringLiteral("ORVEK_PEC.HISTORICO_ANOMALIA_GTA"),
                               {++m_gtaHistory, gta, dbText(at(plan.date, -3600)), reason, MERCADO_INTERNO});
            if (!records) {
                // Without animal records every head of the GTA counts under one class.
                if (carried.first().destination != ownClass)
                    m_w.insert(QStringLiteral("ORVEK_PEC.HISTORICO_ANOMALIA_GTA"),
                               {++m_gtaHistory, gta, dbText(at(plan.date, -7200)), none,
                                carried.first().destination});
                for (qsizetype i = 0; i < carried.size(); ++i)
                    slaughtered.append({0, carried.first().destination});
                continue;
            }
            const bool lastWithRecords = r + 1 == plan.receipts && g + 1 == gtaCount;
            const qsizetype recorded = carried.size() - (lastWithRecords ? qMin<qsizetype>(plan.missingRecords, carried.size() - 1) : 0);
            for (qsizetype i = 0; i < carried.size(); ++i) {
                const Animal& a = carried[i];
                if (i >= recorded) {
                    slaughtered.append({0, a.destination});
                    continue;
                }
                const qint64 dia = ++m_dia;
                const bool disqualifiedAnimal = firstGta && animalReasonIndex < plan.animalReasons.size();
                const QVariant reason = disqualifiedAnimal ? QVariant(plan.animalReasons[animalReasonIndex++]) : none;
                m_w.insert(QStringLiteral("ORVEK_PEC.DIA"),
                           {dia, gta, QStringLiteral("105%1").arg(dia, 12, 10, QLatin1Char('0')),
                            a.male ? QStringLiteral("M") : QStringLiteral("F"), disqualifiedAnimal ? 1 : 0, reason});
                int destination = a.destination;
                if (disqualifiedAnimal)
                    destination = plan.disqualifiedTo;
                if (destination != ownClass || disqualifiedAnimal)
                    m_w.insert(QStringLiteral("ORVEK_PEC.HISTORICO_ANOMALIA_DIA"),
                               {++m_diaHistory, dia, dbText(at(plan.date, -1800)), reason, destination});
                slaughtered.append({dia, destination});
            }
        }
    }

    if (plan.zeroCounts)
        return;
    for (qsizetype i = 0; i < slaughtered.size(); ++i) {
        const Placed& p = slaughtered[i];
        m_w.insert(QStringLiteral("ORVEK_PEC.REGISTRO_ABATE"),
                   {++m_record, lot, int(i + 1), p.dia ? QVariant(p.dia) : none,
                    p.destination != ownClass ? QVariant(p.destination) : none,
                    dbText(at(plan.date, 6 * 3600 + sequence * 600 + int(i) * 20))});
    }
    // A sanitary-slaughter record belongs to the lot: one per reason the lot was slaughtered for.
    for (int s = 0; s < plan.sanitary && !slaughtered.isEmpty(); ++s)
        m_w.insert(QStringLiteral("ORVEK_PEC.ABATE_SANITARIO"),
                   {++m_sanitary, lot, s % 4 + 1, dbText(at(plan.date, 6 * 3600 + sequence * 600))});
}

} // namespace

void writeDemoDay(SqliteWriter& writer, const DemoDayOptions& options)
{
    DayWriter(writer, options).run();
}

} // namespace r01::hostdb
