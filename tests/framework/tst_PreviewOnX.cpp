// The preview window on a real X server: the demo day's report opened in it, paged and
// zoomed with keys, and the window's pixels read back from the server. Runs under
// xvfb-run with Qt's xcb platform. With R01_SCREENSHOTS set to a directory, the window at
// page width is also saved there as preview.png.
#include "framework/NumEdit.h"
#include "framework/U_Preview7.h"
#include "hostdb/DemoDatabase.h"
#include "module/Module.h"
#include "platform/report/PageViewer.h"
#include "reports/TRelatorioMonitoramento.h"
#include "reports/TRelatorioMonitoramentoDados.h"
#include "support/ModalDialog.h"
#include "support/Screenshot.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace r01;
using framework::TCF_Preview7;
using report::PageViewer;

class PreviewOnXTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void demoReportPagesZoomsAndShowsThePage();

private:
    QTemporaryDir m_dir;
    QDate m_day{2026, 3, 10};
};

void PreviewOnXTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    hostdb::DemoDayOptions options;
    options.date = m_day;
    options.lots = 30;
    const hostdb::DemoAccess access = hostdb::createDemoDatabase(m_dir.filePath("db"), options, false);
    module::load();
    QFile connection(QDir(access.serverName).filePath("connection.txt"));
    QVERIFY(connection.open(QIODevice::ReadOnly));
    module::dbSync(connection.readAll());
}

void PreviewOnXTest::cleanupTestCase()
{
    module::libExit();
}

void PreviewOnXTest::demoReportPagesZoomsAndShowsThePage()
{
    reports::TRelatorioMonitoramentoDados dados;
    const double linha = dados.abreLinhasProducao();
    dados.preparaRelatorio(linha, m_day, reports::ListagemGta::PorFaixa);
    reports::TRelatorioMonitoramento relatorio(dados);

    TCF_Preview7 preview;
    QImage shot;
    support::whileOpen(&preview, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&preview));
        PageViewer* viewer = preview.ppViewer1;
        QVERIFY(viewer->pageCount() > 1);
        QTest::keyClick(preview.NumEdit1, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(viewer->absolutePageNo(), viewer->pageCount());
        QCOMPARE(preview.NumEdit1->Value(), double(viewer->pageCount()));
        QTest::keyClick(preview.NumEdit1, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(viewer->absolutePageNo(), 1);
        QTest::keyClick(preview.NumEdit1, Qt::Key_End);
        QTest::keyClick(preview.NumEdit1, Qt::Key_PageDown);
        QCOMPARE(viewer->absolutePageNo(), 2);
        QTest::keyClick(preview.NumEdit1, Qt::Key_Home, Qt::ControlModifier);

        // The zoom list through its shortcut and the arrow keys: whole page, then back.
        QTest::keyClick(preview.NumEdit1, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(preview.AdrockComboBox1, Qt::Key_Down);
        QCOMPARE(viewer->zoomMode(), PageViewer::ZoomMode::WholePage);
        QTRY_VERIFY(preview.NumEdit1->hasFocus());
        QTest::keyClick(preview.NumEdit1, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(preview.AdrockComboBox1, Qt::Key_Up);
        QCOMPARE(viewer->zoomMode(), PageViewer::ZoomMode::PageWidth);
        QTRY_VERIFY(preview.NumEdit1->hasFocus());

        // What the X server shows of the window once it has drawn it.
        QTest::qWait(200);
        shot = preview.screen()->grabWindow(preview.winId()).toImage();
        QVERIFY(!shot.isNull());

        // The page: its colour over most of its visible part, with text and rules on it.
        const QPoint origin = viewer->viewport()->mapTo(&preview, QPoint(0, 0));
        const int pageWidth = int(297000 * viewer->pixelsPerUnit());
        const QRect visiblePage =
            QRect(origin + QPoint(PageViewer::kDeadSpace, PageViewer::kDeadSpace),
                  QSize(pageWidth, viewer->clientHeight() - PageViewer::kDeadSpace))
                .intersected(shot.rect());
        const QColor paper = viewer->palette().color(QPalette::Base);
        int paperPixels = 0;
        int inkPixels = 0;
        for (int y = visiblePage.top(); y <= visiblePage.bottom(); ++y) {
            for (int x = visiblePage.left(); x <= visiblePage.right(); ++x) {
                const QColor pixel = shot.pixelColor(x, y);
                if (pixel.rgb() == paper.rgb())
                    ++paperPixels;
                else if (pixel.lightness() < 100)
                    ++inkPixels;
            }
        }
        const double area = double(visiblePage.width()) * visiblePage.height();
        QVERIFY2(paperPixels > 0.6 * area, qPrintable(QString::number(paperPixels / area)));
        QVERIFY2(inkPixels > 0.005 * area, qPrintable(QString::number(inkPixels / area)));
        // The dead space left of the page is the viewer's background.
        QCOMPARE(shot.pixel(origin + QPoint(PageViewer::kDeadSpace / 2, PageViewer::kDeadSpace + 5)),
                 viewer->viewport()->palette().color(QPalette::Dark).rgb());
    }, support::LeftOpen::Closes);
    preview.Execute(relatorio.ppRelatorio());
    QVERIFY(!shot.isNull());

    QVERIFY(support::saveScreenshot(shot, QStringLiteral("preview.png")));
}

QTEST_MAIN(PreviewOnXTest)
#include "tst_PreviewOnX.moc"
