#include "platform/core/Error.h"
#include "platform/report/ArchiveDevice.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace r01::report;

class ArchiveDeviceTest : public QObject {
    Q_OBJECT

private slots:
    void readGivesTheWrittenPages();
    void foreignOrNewerFilesAreRefused_data();
    void foreignOrNewerFilesAreRefused();
};

void ArchiveDeviceTest::readGivesTheWrittenPages()
{
    Document document;
    document.page = PageSetup::a4Landscape();
    Primitive text;
    text.kind = Primitive::Kind::Text;
    text.x = 6350;
    text.y = 18000;
    text.w = 24871;
    text.h = 3100;
    text.ascent = 2500;
    text.text = QStringLiteral("Emissão: 15/12/2026");
    text.font = FontSpec{QStringLiteral("Verdana"), 9, true, true};
    Primitive rect;
    rect.kind = Primitive::Kind::Rect;
    rect.x = 280000;
    rect.w = 10583;
    rect.h = 6350;
    rect.fill = QColor(238, 238, 238);
    Primitive line;
    line.kind = Primitive::Kind::Line;
    line.w = 284300;
    line.penWidth = 265;
    Primitive image;
    image.kind = Primitive::Kind::Image;
    image.w = image.h = 1000;
    image.image = QImage(4, 3, QImage::Format_ARGB32);
    image.image.fill(Qt::red);
    document.pages = {{text, rect, line, image}, {}, {line}};

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ReportArchive.raf"));
    ArchiveDevice::write(document, file);
    QVERIFY(ArchiveDevice::read(file) == document);
    QCOMPARE(QFileInfo(ArchiveDevice::defaultFileName()).fileName(), QStringLiteral("ReportArchive.raf"));
}

void ArchiveDeviceTest::foreignOrNewerFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("not an archive") << QByteArray("%PDF-1.4 something else");
    QTest::newRow("a newer format version") << QByteArray::fromHex("52303141" "0002");
    QTest::newRow("truncated after the header") << QByteArray::fromHex("52303141" "0001" "000488b8");
}

void ArchiveDeviceTest::foreignOrNewerFilesAreRefused()
{
    QFETCH(QByteArray, content);

    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("bad.raf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QVERIFY_THROWS_EXCEPTION(r01::Error, ArchiveDevice::read(file.fileName()));
}

QTEST_MAIN(ArchiveDeviceTest)
#include "tst_ArchiveDevice.moc"
