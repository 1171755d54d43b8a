#include "platform/sql/builtins/DateFormatModel.h"

#include "platform/sql/builtins/FunctionArgs.h"

#include <QStringList>
#include <optional>

namespace r01::sql::builtins {

namespace {

const QStringList& monthAbbreviations()
{
    static const QStringList names =
        QString::fromUtf8("JAN FEV MAR ABR MAI JUN JUL AGO SET OUT NOV DEZ").split(u' ');
    return names;
}

const QStringList& monthNames()
{
    static const QStringList names =
        QString::fromUtf8("JANEIRO FEVEREIRO MARÇO ABRIL MAIO JUNHO JULHO AGOSTO SETEMBRO OUTUBRO "
                          "NOVEMBRO DEZEMBRO")
            .split(u' ');
    return names;
}

// Indexed from Sunday, as dayOfWeek() % 7 gives.
const QStringList& dayAbbreviations()
{
    static const QStringList names = QString::fromUtf8("DOM SEG TER QUA QUI SEX SÁB").split(u' ');
    return names;
}

const QStringList& dayNames()
{
    static const QStringList names =
        QString::fromUtf8("DOMINGO SEGUNDA-FEIRA TERÇA-FEIRA QUARTA-FEIRA QUINTA-FEIRA "
                          "SEXTA-FEIRA SÁBADO")
            .split(u' ');
    return names;
}

constexpr int kMonthNameWidth = 9;   // FEVEREIRO
constexpr int kDayNameWidth = 13;    // SEGUNDA-FEIRA

const QString kSeparators = QStringLiteral(" /-:.,;");

void setOnce(std::optional<int>& field, int value)
{
    if (field)
        raiseOracleError(1810, "format code appears twice");
    field = value;
}

// Reading position in the text given to TO_DATE.
class Reader {
public:
    explicit Reader(const QString& text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }

    void skipBlanks()
    {
        while (!atEnd() && m_text[m_pos] == u' ')
            ++m_pos;
    }

    void skipPunctuation()
    {
        while (!atEnd() && !m_text[m_pos].isLetterOrNumber())
            ++m_pos;
    }

    int number(int maxDigits)
    {
        skipBlanks();
        int value = 0;
        int digits = 0;
        while (!atEnd() && digits < maxDigits && m_text[m_pos] >= u'0' && m_text[m_pos] <= u'9') {
            value = value * 10 + m_text[m_pos++].digitValue();
            ++digits;
        }
        if (digits == 0)
            raiseOracleError(1858,
                             "a non-numeric character was found where a numeric was expected");
        return value;
    }

    bool take(const QString& expected)
    {
        if (m_text.mid(m_pos, expected.size()).compare(expected, Qt::CaseInsensitive) != 0)
            return false;
        m_pos += expected.size();
        return true;
    }

    // Index of the name found here (full names tried before abbreviations), or -1.
    int name(const QStringList& full, const QStringList& abbreviated)
    {
        skipBlanks();
        for (const QStringList* names : {&full, &abbreviated}) {
            for (qsizetype i = 0; i < names->size(); ++i) {
                if (take(names->at(i)))
                    return int(i);
            }
        }
        return -1;
    }

private:
    const QString& m_text;
    qsizetype m_pos = 0;
};

} // namespace

DateFormatModel::DateFormatModel(const QString& model)
{
    // Longer keywords first, so that MONTH is not read as MON + TH.
    static const struct {
        QLatin1String name;
        Kind kind;
    } keywords[] = {
        {QLatin1String("MONTH"), Kind::MonthName}, {QLatin1String("HH24"), Kind::Hour24},
        {QLatin1String("HH12"), Kind::Hour12},     {QLatin1String("YYYY"), Kind::Year4},
        {QLatin1String("MON"), Kind::MonthAbbreviation}, {QLatin1String("DAY"), Kind::DayName},
        {QLatin1String("FM"), Kind::FillMode},     {QLatin1String("DD"), Kind::Day},
        {QLatin1String("MM"), Kind::Month},        {QLatin1String("YY"), Kind::Year2},
        {QLatin1String("HH"), Kind::Hour12},       {QLatin1String("MI"), Kind::Minute},
        {QLatin1String("SS"), Kind::Second},       {QLatin1String("AM"), Kind::Meridian},
        {QLatin1String("PM"), Kind::Meridian},     {QLatin1String("DY"), Kind::DayAbbreviation},
    };
    qsizetype i = 0;
    while (i < model.size()) {
        if (model[i] == u'"') {
            const qsizetype close = model.indexOf(u'"', i + 1);
            if (close < 0)
                raiseOracleError(1821, "date format not recognized");
            const QString literal = model.mid(i + 1, close - i - 1);
            m_elements.append({Kind::Literal, LetterCase::Upper, literal, true});
            i = close + 1;
            continue;
        }
        if (kSeparators.contains(model[i])) {
            m_elements.append({Kind::Literal, LetterCase::Upper, QString(model[i]), false});
            ++i;
            continue;
        }
        bool found = false;
        for (const auto& keyword : keywords) {
            const QStringView candidate = QStringView(model).mid(i, keyword.name.size());
            if (candidate.compare(keyword.name, Qt::CaseInsensitive) != 0)
                continue;
            const LetterCase letterCase = model[i].isLower() ? LetterCase::Lower
                : model[i + 1].isLower()                     ? LetterCase::Capitalized
                                                             : LetterCase::Upper;
            m_elements.append({keyword.kind, letterCase, {}, false});
            i += keyword.name.size();
            found = true;
            break;
        }
        if (!found)
            raiseOracleError(1821, "date format not recognized");
    }
}

QString DateFormatModel::format(QDate date, QTime time) const
{
    bool fillMode = false;
    auto number = [&fillMode](int value, int width) {
        const QString digits = QString::number(value);
        return fillMode ? digits : digits.rightJustified(width, u'0');
    };
    auto name = [&fillMode](const QString& upper, LetterCase letterCase, int width) {
        QString text = letterCase == LetterCase::Upper ? upper
            : letterCase == LetterCase::Lower          ? upper.toLower()
                                                       : upper.left(1) + upper.mid(1).toLower();
        return fillMode ? text : text.leftJustified(width);
    };
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    QString out;
    for (const Element& e : m_elements) {
        switch (e.kind) {
        case Kind::Literal: out += e.literal; break;
        case Kind::FillMode: fillMode = !fillMode; break;
        case Kind::Day: out += number(date.day(), 2); break;
        case Kind::Month: out += number(date.month(), 2); break;
        case Kind::Year4: out += number(date.year(), 4); break;
        case Kind::Year2: out += number(date.year() % 100, 2); break;
        case Kind::Hour24: out += number(time.hour(), 2); break;
        case Kind::Hour12: out += number(hour12, 2); break;
        case Kind::Minute: out += number(time.minute(), 2); break;
        case Kind::Second: out += number(time.second(), 2); break;
        case Kind::Meridian:
            out += name(QString::fromLatin1(time.hour() < 12 ? "AM" : "PM"), e.letterCase, 0);
            break;
        case Kind::MonthAbbreviation:
            out += name(monthAbbreviations().at(date.month() - 1), e.letterCase, 0);
            break;
        case Kind::MonthName:
            out += name(monthNames().at(date.month() - 1), e.letterCase, kMonthNameWidth);
            break;
        case Kind::DayAbbreviation:
            out += name(dayAbbreviations().at(date.dayOfWeek() % 7), e.letterCase, 0);
            break;
        case Kind::DayName:
            out += name(dayNames().at(date.dayOfWeek() % 7), e.letterCase, kDayNameWidth);
            break;
        }
    }
    return out;
}

DateFormatModel::DateTime DateFormatModel::parse(const QString& text, QDate today) const
{
    std::optional<int> year4, year2, month, day, hour24, hour12, minute, second, pm, weekday;
    Reader reader(text);
    for (const Element& e : m_elements) {
        if (reader.atEnd())
            break;
        switch (e.kind) {
        case Kind::Literal:
            if (!e.quoted)
                reader.skipPunctuation();
            else if (!reader.take(e.literal))
                raiseOracleError(1861, "literal does not match format string");
            break;
        case Kind::FillMode: break;
        case Kind::Day: setOnce(day, reader.number(2)); break;
        case Kind::Month: setOnce(month, reader.number(2)); break;
        case Kind::Year4: setOnce(year4, reader.number(4)); break;
        case Kind::Year2: setOnce(year2, reader.number(2)); break;
        case Kind::Hour24: setOnce(hour24, reader.number(2)); break;
        case Kind::Hour12: setOnce(hour12, reader.number(2)); break;
        case Kind::Minute: setOnce(minute, reader.number(2)); break;
        case Kind::Second: setOnce(second, reader.number(2)); break;
        case Kind::Meridian:
            reader.skipBlanks();
            if (reader.take(QStringLiteral("AM")) || reader.take(QStringLiteral("A.M.")))
                setOnce(pm, 0);
            else if (reader.take(QStringLiteral("PM")) || reader.take(QStringLiteral("P.M.")))
                setOnce(pm, 1);
            else
                raiseOracleError(1855, "AM/A.M. or PM/P.M. required");
            break;
        case Kind::MonthAbbreviation:
        case Kind::MonthName: {
            const int index = reader.name(monthNames(), monthAbbreviations());
            if (index < 0)
                raiseOracleError(1843, "not a valid month");
            setOnce(month, index + 1);
            break;
        }
        case Kind::DayAbbreviation:
        case Kind::DayName: {
            // The weekday is read but not checked against the date, as on Oracle.
            const int index = reader.name(dayNames(), dayAbbreviations());
            if (index < 0)
                raiseOracleError(1846, "not a valid day of the week");
            setOnce(weekday, index);
            break;
        }
        }
    }
    reader.skipBlanks();
    if (!reader.atEnd())
        raiseOracleError(1830, "date format picture ends before converting entire input string");

    if (year4 && *year4 == 0)
        raiseOracleError(1841, "(full) year must be between -4713 and +9999, and not be 0");
    const int century = today.year() - today.year() % 100;
    const int y = year4 ? *year4 : year2 ? century + *year2 : today.year();
    const int m = month.value_or(today.month());
    if (m < 1 || m > 12)
        raiseOracleError(1843, "not a valid month");
    const int d = day.value_or(1);
    if (d < 1 || d > 31)
        raiseOracleError(1847, "day of month must be between 1 and last day of month");
    const QDate date(y, m, d);
    if (!date.isValid())
        raiseOracleError(1839, "date not valid for month specified");

    if (hour24 && pm)
        raiseOracleError(1818, "'HH24' precludes use of meridian indicator");
    if (hour24 && *hour24 > 23)
        raiseOracleError(1850, "hour must be between 0 and 23");
    if (hour12 && (*hour12 < 1 || *hour12 > 12))
        raiseOracleError(1849, "hour must be between 1 and 12");
    if (minute.value_or(0) > 59)
        raiseOracleError(1851, "minutes must be between 0 and 59");
    if (second.value_or(0) > 59)
        raiseOracleError(1852, "seconds must be between 0 and 59");
    const int h = hour24 ? *hour24 : hour12 ? *hour12 % 12 + 12 * pm.value_or(0) : 0;
    return {date, QTime(h, minute.value_or(0), second.value_or(0))};
}

} // namespace r01::sql::builtins
