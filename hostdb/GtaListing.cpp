#include "hostdb/GtaListing.h"

#include <QStringList>
#include <algorithm>

namespace r01::hostdb {

QString formatGtaListing(QList<GtaNumber> permits, bool oneByOne)
{
    std::sort(permits.begin(), permits.end(), [](const GtaNumber& a, const GtaNumber& b) {
        return a.series != b.series ? a.series < b.series : a.number < b.number;
    });
    permits.erase(std::unique(permits.begin(), permits.end(),
                              [](const GtaNumber& a, const GtaNumber& b) {
                                  return a.series == b.series && a.number == b.number;
                              }),
                  permits.end());

    QStringList groups;
    for (qsizetype i = 0; i < permits.size();) {
        const QString& series = permits[i].series;
        QStringList items;
        while (i < permits.size() && permits[i].series == series) {
            qsizetype end = i;
            if (!oneByOne)
                while (end + 1 < permits.size() && permits[end + 1].series == series
                       && permits[end + 1].number == permits[end].number + 1)
                    ++end;
            items.append(end == i ? QString::number(permits[i].number)
                                  : QStringLiteral("%1-%2").arg(permits[i].number).arg(permits[end].number));
            i = end + 1;
        }
        groups.append(series + QStringLiteral(": ") + items.join(QStringLiteral(", ")));
    }
    return groups.join(QStringLiteral("; "));
}

} // namespace r01::hostdb
