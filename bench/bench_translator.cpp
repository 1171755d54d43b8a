// Translation time per kilobyte of statement, from 1 KB to 1 MB, for the shapes whose
// cost once grew faster than their size: operator chains, many tables and (+) joins,
// many references to a derived table's columns, many binds, unknown characters, nested
// stars and DECODE over DECODE (both refused). Prints, per shape, the CPU time per KB
// at each size and the ratio of 1 MB to 1 KB, measured in this one run.
//
// Usage: bench_translator [SHAPE...]   (the shapes whose names start with one of these words)
#include "platform/sql/TranslationError.h"
#include "platform/sql/Translator.h"

#include "ThreadCpuTime.h"

#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <functional>

using namespace r01;

namespace {

constexpr int kRounds = 3;

// The statement of a shape: the head, then `part(i)` for i = 0, 1, ... while the text
// stays below `size` characters, then the tail.
struct Shape {
    const char* name;
    QString head;
    std::function<QString(int)> part;
    QString tail;

    QString text(qsizetype size) const
    {
        QString t = head;
        for (int i = 0; t.size() + tail.size() < size; ++i)
            t += part(i);
        return t + tail;
    }
};

QString number(int i) { return QString::number(i); }

const Shape kShapes[] = {
    {"OR chain", QStringLiteral("select 1 from t where a = 0"), [](int i) { return " or a = " + number(i); }, {}},
    {"|| chain", QStringLiteral("select 'a'"), [](int i) { return " || 'x" + number(i) + u'\''; }, QStringLiteral(" from dual")},
    {"+ chain", QStringLiteral("select 1"), [](int i) { return " + " + number(i); }, QStringLiteral(" from dual")},
    {"UNION ALL members", QStringLiteral("select 0 a from dual"),
     [](int i) { return " union all select " + number(i) + " from dual"; }, {}},
    {"tables joined by (+)", QStringLiteral("select t0.a from t t0"), [](int i) { return ", t t" + number(i + 1); },
     QString()},
    {"derived columns", QStringLiteral("select x.c1"), [](int i) { return " + x.c" + number(i % 900 + 1); },
     QString()},
    {"binds", QStringLiteral("select 1 from t where a in (:b0"), [](int i) { return ", :b" + number(i); },
     QStringLiteral(")")},
    {"unknown characters", QStringLiteral("select 1 from dual where a = 1 "), [](int) { return QStringLiteral("@"); },
     {}},
    {"nested stars (refused)", QStringLiteral("select *, *, * from (select 1 a, 2 b"),
     [](int i) { return ", " + number(i) + " c" + number(i); }, QStringLiteral(" from dual)")},
    {"DECODE over DECODE (refused)", QStringLiteral("select decode(decode(decode(decode(decode(decode(decode(decode("
                                                    "decode(decode(decode(decode(decode(decode(decode(decode(decode("
                                                    "decode(decode(decode(a"),
     [](int i) { return ", " + number(i) + ", " + number(i); }, QStringLiteral(", 1, 2, 3, 4)").repeated(20) + " from t"},
};

// Filled in where the shape needs its other half: the (+) conditions, the derived table.
QString completed(const Shape& shape, const QString& text)
{
    if (QLatin1String(shape.name) == QLatin1String("tables joined by (+)")) {
        const int tables = int(text.count(QStringLiteral(", t t")));
        QStringList conditions;
        for (int i = 1; i <= tables; ++i)
            conditions.append(QStringLiteral("t%1.a(+) = t%2.a").arg(i).arg(i - 1));
        return text + " where " + conditions.join(QStringLiteral(" and "));
    }
    if (QLatin1String(shape.name) == QLatin1String("derived columns")) {
        QStringList columns;
        for (int i = 1; i <= 900; ++i)
            columns.append(QStringLiteral("%1 c%1").arg(i));
        return text + " from (select " + columns.join(QStringLiteral(", ")) + " from dual) x";
    }
    return text;
}

// CPU microseconds per KB of translating text (the best of a few rounds); the comment
// appended makes every round's text new, so none is found in the cache.
double microsecondsPerKb(const QString& text, bool& refused)
{
    double best = 1e18;
    static int round = 0;
    for (int r = 0; r < kRounds; ++r) {
        const QString statement = text + QStringLiteral(" -- %1").arg(++round);
        const qint64 start = threadCpuNs();
        try {
            sql::Translator::translate(statement);
            refused = false;
        } catch (const sql::TranslationError&) {
            refused = true;
        }
        best = std::min(best, double(threadCpuNs() - start) / 1000.0);
    }
    return best / (double(text.size()) / 1024.0);
}

} // namespace

int main(int argc, char** argv)
{
    QStringList wanted;
    for (int i = 1; i < argc; ++i)
        wanted.append(QString::fromLocal8Bit(argv[i]));
    QTextStream out(stdout);
    const qsizetype sizes[] = {1024, 16 * 1024, 256 * 1024, 1024 * 1024};
    out << "CPU time per KB of statement (best of " << kRounds << ")\n";
    out << qSetFieldWidth(30) << Qt::left << "shape" << qSetFieldWidth(12) << Qt::right << "1 KB" << "16 KB" << "256 KB"
        << "1 MB" << "1 MB / 1 KB" << qSetFieldWidth(0) << "\n";
    for (const Shape& shape : kShapes) {
        const QString name = QLatin1String(shape.name);
        if (!wanted.isEmpty()
            && std::none_of(wanted.begin(), wanted.end(), [&name](const QString& w) { return name.startsWith(w); }))
            continue;
        std::vector<double> perKb;
        bool refused = false;
        for (qsizetype size : sizes)
            perKb.push_back(microsecondsPerKb(completed(shape, shape.text(size)), refused));
        out << qSetFieldWidth(30) << Qt::left << shape.name << qSetFieldWidth(12) << Qt::right;
        for (double us : perKb)
            out << QStringLiteral("%1 us").arg(us, 0, 'f', 1);
        out << QString::number(perKb.back() / perKb.front(), 'f', 2) << qSetFieldWidth(0)
            << (refused ? " (refused)" : "") << "\n";
        out.flush();
    }
    return 0;
}
