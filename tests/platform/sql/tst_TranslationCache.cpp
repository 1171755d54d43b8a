#include "platform/sql/TranslationCache.h"

#include <QTest>

using namespace r01::sql;

namespace {

std::shared_ptr<const Translation> translation(const QString& sql)
{
    auto t = std::make_shared<Translation>();
    t->sql = sql;
    return t;
}

} // namespace

class tst_TranslationCache : public QObject {
    Q_OBJECT
private slots:
    void dropsTheLeastRecentlyUsedBeyondItsEntries()
    {
        TranslationCache cache(2, 1000);
        cache.insert(QStringLiteral("a"), translation(QStringLiteral("A")));
        cache.insert(QStringLiteral("b"), translation(QStringLiteral("B")));
        QVERIFY(cache.find(QStringLiteral("a")));
        cache.insert(QStringLiteral("c"), translation(QStringLiteral("C")));
        QCOMPARE(cache.size(), 2);
        QVERIFY(!cache.find(QStringLiteral("b")));
        QCOMPARE(cache.find(QStringLiteral("a"))->sql, QStringLiteral("A"));
        QCOMPARE(cache.find(QStringLiteral("c"))->sql, QStringLiteral("C"));
    }

    void boundsTheCharactersItHolds()
    {
        TranslationCache cache(100, 10);
        cache.insert(QStringLiteral("ab"), translation(QStringLiteral("AB")));
        cache.insert(QStringLiteral("cd"), translation(QStringLiteral("CD")));
        cache.insert(QStringLiteral("ef"), translation(QStringLiteral("EF")));
        QCOMPARE(cache.size(), 2);
        QVERIFY(!cache.find(QStringLiteral("ab")));
        cache.insert(QStringLiteral("too long to keep"), translation(QStringLiteral("X")));
        QVERIFY(!cache.find(QStringLiteral("too long to keep")));
        QCOMPARE(cache.size(), 2);
    }

    // A short statement can carry a long column list ("SELECT *, *" over derived tables):
    // the list is weighed like the texts.
    void weighsTheColumnListsItKeeps()
    {
        TranslationCache cache(100, 1000);
        auto wide = std::make_shared<Translation>();
        wide->sql = QStringLiteral("S");
        wide->columns = QList<ResultColumn>(600, ResultColumn{QStringLiteral("ABC"), ValueType::Unknown, QString()});
        cache.insert(QStringLiteral("s"), wide);
        QVERIFY(!cache.find(QStringLiteral("s")));
        wide->columns.resize(100);
        cache.insert(QStringLiteral("s"), wide);
        QVERIFY(cache.find(QStringLiteral("s")));
    }
};

QTEST_GUILESS_MAIN(tst_TranslationCache)
#include "tst_TranslationCache.moc"
