#include "ResultWriter.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

namespace r01::cli {

namespace {

QString numberText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// The value as plain text, or a null QString for NULL.
QString plainText(const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return numberText(value.toDouble());
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QByteArray:
        return QString::fromLatin1(value.toByteArray().toBase64());
    default:
        return value.toString();
    }
}

QString csvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString jsonString(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString jsonValue(const QVariant& value)
{
    if (value.isNull())
        return QStringLiteral("null");
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::SChar:
        return plainText(value);
    default:
        return jsonString(plainText(value));
    }
}

} // namespace

void writeResult(data::DataSet& dataSet, ResultFormat format, QIODevice& out)
{
    QStringList names;
    for (int c = 0; c < dataSet.fieldCount(); ++c)
        names << dataSet.field(c).name();

    QString text;
    if (format == ResultFormat::Csv) {
        QStringList header;
        for (const QString& name : names)
            header << csvField(name);
        text += header.join(u',') + u'\n';
    } else {
        text += u'[';
    }

    bool firstRow = true;
    for (dataSet.first(); !dataSet.eof(); dataSet.next()) {
        QStringList cells;
        for (int c = 0; c < dataSet.fieldCount(); ++c) {
            const QVariant value = dataSet.field(c).value();
            cells << (format == ResultFormat::Csv ? csvField(plainText(value))
                                                  : jsonString(names[c]) + u':' + jsonValue(value));
        }
        if (format == ResultFormat::Csv)
            text += cells.join(u',') + u'\n';
        else
            text += (firstRow ? QStringLiteral("\n{") : QStringLiteral(",\n{")) + cells.join(u',') + u'}';
        firstRow = false;
    }
    if (format == ResultFormat::Json)
        text += QStringLiteral("\n]\n");
    out.write(text.toUtf8());
}

} // namespace r01::cli
