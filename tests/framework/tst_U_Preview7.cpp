/*
 * Unit tests for the TCF_Preview7 preview window, driven by a three-page report held in memory.
 * Each test builds its own ThreePages fixture and its own preview, then calls whileShown.
 * whileShown arms support::whileOpen before Execute, runs the body once the window is active, and
 * closes the window afterwards. The tests check the widget tree, page navigation by keys, buttons
 * and the page box, the zoom list, and the shortcuts. init installs hooks that catch error
 * messages and beeps into members, and it sets comma and dot as the number separators. cleanup
 * removes the hooks and restores the system settings.
 */
#include "framework/NumEdit.h"
#include "framework/U_Preview7.h"
#include "platform/core/Error.h"
#include "platform/report/MemoryPipeline.h"
#include "platform/report/PageViewer.h"
#include "platform/report/Report.h"
#include "platform/ui/Beep.h"
#include "platform/ui/ErrorDisplay.h"
#include "platform/ui/FormatSettings.h"
#include "support/ModalDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <functional>

using namespace r01;
using framework::TCF_Preview7;
using report::PageViewer;

namespace {

// Three pages, one full-height detail row each, page n holding a label "n".
struct ThreePages {
    // One column "N" with three rows; the value in each row is the label printed on that row's
    // page.
    report::MemoryPipeline pipeline{{"N"}, {{1}, {2}, {3}}};
    report::Report report;
    // Counts calls to beforePrint, which is how many times the preview generated the report; the
    // tests expect 1 after the first showing and 2 after the second.
    int generations = 0;

    // A ThreePages must stay where it was built: report.pipeline points at this object's member
    // and beforePrint captures this, so a copy would still refer to the original.
    ThreePages()
    {
        report.page = report::PageSetup::a4Landscape();
        report.pipeline = &pipeline;
        // The band is the paper height less 12700, so no second row fits on a page and the three
        // rows give three pages.
        report.detail = report::Band{report.page.paperHeight - 12700, false, {}, {}};
        report::Element n;
        n.kind = report::Element::Kind::DataText;
        n.field = "N";
        // The width and height are in the report's own units; only the 14-point font is in points.
        n.width = 20000;
        n.height = 6000;
        n.font.pointSize = 14;
        report.detail->add(n);
        // Tests that need a failing generation overwrite this hook.
        report.beforePrint = [this] { ++generations; };
    }
};

// Shows the report in the preview as Execute does, runs `body` once the window is active,
// then closes the window (if the body did not).
void whileShown(TCF_Preview7& preview, report::Report& report, const std::function<void()>& body)
{
    // whileOpen must be set up before Execute. Execute returns only after the window closes, and
    // the tests read the fixture only after whileShown returns. LeftOpen::Closes closes the window
    // if the body left it open.
    support::whileOpen(&preview, body, support::LeftOpen::Closes);
    preview.Execute(report);
}

// The print dialog: whichever modal window is not the preview.
bool isPrintDialog(QWidget* window)
{
    // Any modal window that is not a TCF_Preview7 counts as the print dialog.
    return !qobject_cast<TCF_Preview7*>(window);
}

QString focusName()
{
    // Returns an empty name when nothing has focus, so a failed focus comparison still prints a
    // readable value.
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

} // namespace

// Each slot builds its own fixture and preview, so no window state passes between rows. Only
// m_errors and m_beeps live across tests, and init resets both.
class U_Preview7Test : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void components_data();
    void components();
    void popupMenu();
    void openingGeneratesOnceAndShowsPageOneAtPageWidth();
    void everyShowingGeneratesAgain();
    void anErrorWhileGeneratingReachesTheErrorDisplay();
    void keys_data();
    void keys();
    void enterGoesToTheTypedPageAndThePageBoxBeeps_data();
    void enterGoesToTheTypedPageAndThePageBoxBeeps();
    void leavingThePageBox_data();
    void leavingThePageBox();
    void pageButtons_data();
    void pageButtons();
    void zoomList_data();
    void zoomList();
    void shortcuts_data();
    void shortcuts();

private:
    // Texts passed to the error display hook, in the order they arrived.
    QStringList m_errors;
    // Number of beeps seen since init.
    int m_beeps = 0;
};

void U_Preview7Test::init()
{
    m_errors.clear();
    m_beeps = 0;
    // The hooks stand in for the real error display and beep, so tests can count them. The lambdas
    // capture this, which is why cleanup clears them.
    ui::ErrorDisplay::setHook([this](const QString& text) { m_errors << text; });
    ui::Beep::setHook([this] { ++m_beeps; });
    // With a comma as the decimal separator, "2,5" is a fraction. The expected conversion errors
    // in leavingThePageBox depend on this setting.
    ui::FormatSettings::instance().setDecimalSeparator(u',');
    ui::FormatSettings::instance().setThousandSeparator(u'.');
}

void U_Preview7Test::cleanup()
{
    ui::ErrorDisplay::setHook({});
    ui::Beep::setHook({});
    // Restores the system separators so later tests in the process see the normal settings.
    ui::FormatSettings::instance().resetFromSystem();
}

void U_Preview7Test::components_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");  // an empty size: not checked
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");

    // A 0×0 size means only the position is checked; labels are left to size themselves to their
    // text.
    QTest::newRow("L_Status") << "L_Status" << "Panel1" << QRect(11, 2, 0, 0) << "..." << "";
    QTest::newRow("B_Sair") << "B_Sair" << "ToolBar1" << QRect(0, 0, 65, 50) << "&Sair" << "Fechar a janela";
    QTest::newRow("B_Imprime") << "B_Imprime" << "ToolBar1" << QRect(65, 0, 65, 50) << "&Imprime"
                               << "Imprimir o relatório";
    // ToolButton7 fills the 8 pixels between B_Imprime, which ends at 65+65=130, and Panel4 at
    // 138.
    QTest::newRow("ToolButton7") << "ToolButton7" << "ToolBar1" << QRect(130, 0, 8, 50) << "" << "";
    // Panel4 holds Panel2 at x 0–155 and Panel3 at x 158–296.
    QTest::newRow("Panel4") << "Panel4" << "ToolBar1" << QRect(138, 0, 543, 50) << "" << "";
    QTest::newRow("Panel2") << "Panel2" << "Panel4" << QRect(0, 0, 155, 49) << "" << "";
    QTest::newRow("Label2") << "Label2" << "Panel2" << QRect(53, 2, 0, 0) << "Paginação" << "";
    QTest::newRow("SpeedButton3") << "SpeedButton3" << "Panel2" << QRect(7, 20, 25, 25) << "" << "Primeira página";
    QTest::newRow("SpeedButton4") << "SpeedButton4" << "Panel2" << QRect(34, 20, 25, 25) << "" << "Página anterior";
    // The page box shows "1" before any report is shown; for a TNumEdit the caption is compared
    // with text().
    QTest::newRow("NumEdit1") << "NumEdit1" << "Panel2" << QRect(61, 19, 34, 24) << "1" << "Ir para a página ...";
    QTest::newRow("SpeedButton5") << "SpeedButton5" << "Panel2" << QRect(98, 20, 25, 25) << "" << "Próxima página";
    QTest::newRow("SpeedButton6") << "SpeedButton6" << "Panel2" << QRect(125, 20, 25, 25) << "" << "Última página";
    QTest::newRow("Panel3") << "Panel3" << "Panel4" << QRect(158, 0, 138, 49) << "" << "";
    QTest::newRow("Label3") << "Label3" << "Panel3" << QRect(51, 3, 0, 0) << "Zoom" << "";
    // For the combo box the caption is its current text; entry 0, "Largura da Página", matches the
    // PageWidth zoom checked elsewhere.
    QTest::newRow("AdrockComboBox1") << "AdrockComboBox1" << "Panel3" << QRect(7, 21, 124, 22)
                                     << "Largura da Página" << "Zoom";
}

void U_Preview7Test::components()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(QString, hint);

    TCF_Preview7 preview;
    // findChild searches all descendants by objectName; a missing name fails the QVERIFY.
    auto* widget = preview.findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->pos(), geometry.topLeft());
    // The size check is skipped when the row's QRect has zero width and height.
    if (!geometry.size().isEmpty())
        QCOMPARE(widget->size(), geometry.size());
    QCOMPARE(widget->toolTip(), hint);
    // Widgets of other classes, such as the panels, get only the parent, position and tooltip
    // checks above.
    if (auto* text = qobject_cast<QLabel*>(widget))
        QCOMPARE(text->text(), caption);
    else if (auto* button = qobject_cast<QToolButton*>(widget)) {
        QCOMPARE(button->text(), caption);
        // Buttons must not take focus; pageButtons expects focus still in NumEdit1 after a click.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QVERIFY(!button->icon().isNull());
    } else if (auto* combo = qobject_cast<QComboBox*>(widget))
        QCOMPARE(combo->currentText(), caption);
    else if (auto* edit = qobject_cast<framework::TNumEdit*>(widget))
        QCOMPARE(edit->text(), caption);
}

void U_Preview7Test::popupMenu()
{
    TCF_Preview7 preview;
    QStringList entries;
    // Each action becomes "objectName text shortcut". A separator shows "-" and has no shortcut,
    // which gives the trailing space in "N1 - ".
    for (QAction* action : preview.PopupMenu1->actions())
        entries << QStringLiteral("%1 %2 %3")
                       .arg(action->objectName(), action->isSeparator() ? QStringLiteral("-") : action->text(),
                            action->shortcut().toString());
    // The whole list is compared, so the order of the menu entries is checked too.
    QCOMPARE(entries, QStringList({"Imprime1 Imprime Ctrl+P", "N1 - ", "Irparapgina1 Ir para página ... Ctrl+G",
                                   "Zoom1 Zoom Ctrl+Z", "N3 - ", "Sair1 Sair Esc"}));
}

void U_Preview7Test::openingGeneratesOnceAndShowsPageOneAtPageWidth()
{
    ThreePages fixture;
    TCF_Preview7 preview;
    // The title and the "..." status are checked before the window is shown or the report
    // generated.
    QCOMPARE(preview.windowTitle(), QString("Visualização"));
    QCOMPARE(preview.L_Status->text(), QString("..."));
    whileShown(preview, fixture.report, [&] {
        QVERIFY(preview.windowState() & Qt::WindowMaximized);
        // A maximized window fills the screen's available geometry, the screen less any reserved
        // areas.
        QCOMPARE(preview.frameGeometry(), preview.screen()->availableGeometry());
        QCOMPARE(focusName(), QString("NumEdit1"));
        QVERIFY(preview.Executed);
        // Opening the window generates the report exactly once.
        QCOMPARE(fixture.generations, 1);
        QCOMPARE(preview.ppViewer1->absolutePageNo(), 1);
        QCOMPARE(preview.NumEdit1->Value(), 1.0);
        QCOMPARE(preview.ppViewer1->zoomMode(), PageViewer::ZoomMode::PageWidth);
        QCOMPARE(preview.AdrockComboBox1->currentIndex(), 0);
        QCOMPARE(preview.L_Status->text(), preview.ppViewer1->status());
        // The label mirrors the viewer's status text, which reads "Página n de total".
        QCOMPARE(preview.L_Status->text(), QString("Página 1 de 3"));

        // Later entries into the page box during the same showing generate nothing.
        QTest::keyClick(preview.NumEdit1, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(focusName(), QString("AdrockComboBox1"));
        // Ctrl+G from the zoom list puts focus back in the page box, and that second entry does
        // not run beforePrint again.
        QTest::keyClick(preview.AdrockComboBox1, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(focusName(), QString("NumEdit1"));
        QCOMPARE(fixture.generations, 1);
    });
}

void U_Preview7Test::everyShowingGeneratesAgain()
{
    ThreePages fixture;
    TCF_Preview7 preview;
    // An empty body simply opens and closes the window. The count then rises with each Execute,
    // not once per preview object.
    whileShown(preview, fixture.report, [] {});
    QCOMPARE(fixture.generations, 1);
    whileShown(preview, fixture.report, [&] { QVERIFY(preview.Executed); });
    QCOMPARE(fixture.generations, 2);
}

void U_Preview7Test::anErrorWhileGeneratingReachesTheErrorDisplay()
{
    ThreePages fixture;
    // beforePrint throws, so generation fails.
    fixture.report.beforePrint = [] { throw Error(QStringLiteral("Falha ao ler os lotes")); };
    TCF_Preview7 preview;
    whileShown(preview, fixture.report, [&] {
        QCOMPARE(m_errors, QStringList{"Falha ao ler os lotes"});
        // The window still opens after the failure. The message reaches the hook, Executed stays
        // false and no page is shown, so the page number is 0.
        QVERIFY(!preview.Executed);
        QCOMPARE(preview.ppViewer1->absolutePageNo(), 0);
    });
}

void U_Preview7Test::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("startPage");
    QTest::addColumn<int>("startVertical");    // -1: the bottom of the page
    QTest::addColumn<int>("expectedPage");
    QTest::addColumn<int>("expectedVertical"); // -1: the bottom of the page
    QTest::addColumn<int>("expectedHorizontal");

    // Modifiers are stored as int because the columns are int; keys() turns them back into
    // Qt::KeyboardModifiers.
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // Each bar has an increment of 20; the horizontal bar starts at 100.
    QTest::newRow("Page Down inside the page scrolls ten lines") << int(Qt::Key_PageDown) << none << 1 << 50 << 1 << 250 << 100;
    QTest::newRow("Page Down at the bottom goes to the top of the next page")
        << int(Qt::Key_PageDown) << none << 1 << -1 << 2 << 0 << 100;
    // On the last page there is no next page, so Page Down at the bottom scrolls back to the top
    // of the same page.
    QTest::newRow("Page Down at the bottom of the last page goes to its top")
        << int(Qt::Key_PageDown) << none << 3 << -1 << 3 << 0 << 100;
    QTest::newRow("Page Up inside the page scrolls ten lines") << int(Qt::Key_PageUp) << none << 2 << 250 << 2 << 50 << 100;
    // 50 less 200 would be −150, so the position stops at 0.
    QTest::newRow("Page Up near the top stops at the top") << int(Qt::Key_PageUp) << none << 2 << 50 << 2 << 0 << 100;
    QTest::newRow("Page Up at the top goes to the bottom of the previous page")
        << int(Qt::Key_PageUp) << none << 2 << 0 << 1 << -1 << 100;
    QTest::newRow("Page Up with Ctrl acts the same") << int(Qt::Key_PageUp) << ctrl << 2 << 0 << 1 << -1 << 100;
    // The jump to page 3 keeps the vertical position at 50.
    QTest::newRow("Ctrl+End goes to the last page") << int(Qt::Key_End) << ctrl << 1 << 50 << 3 << 50 << 100;
    QTest::newRow("End alone scrolls to the bottom") << int(Qt::Key_End) << none << 1 << 50 << 1 << -1 << 100;
    QTest::newRow("Ctrl+Shift+End scrolls to the bottom") << int(Qt::Key_End) << ctrlShift << 1 << 50 << 1 << -1 << 100;
    QTest::newRow("Ctrl+Home goes to the first page") << int(Qt::Key_Home) << ctrl << 3 << 50 << 1 << 50 << 100;
    QTest::newRow("Ctrl+Home on the keypad goes to the first page")
        << int(Qt::Key_Home) << int(Qt::ControlModifier | Qt::KeypadModifier) << 3 << 50 << 1 << 50 << 100;
    QTest::newRow("Home alone scrolls to the top") << int(Qt::Key_Home) << none << 3 << 50 << 3 << 0 << 100;
    // Adding Shift turns Ctrl+Home into a plain scroll to the top; page 3 stays.
    QTest::newRow("Ctrl+Shift+Home scrolls to the top instead of the first page")
        << int(Qt::Key_Home) << ctrlShift << 3 << 50 << 3 << 0 << 100;
    QTest::newRow("Alt+Ctrl+Home scrolls to the top")
        << int(Qt::Key_Home) << int(Qt::ControlModifier | Qt::AltModifier) << 3 << 50 << 3 << 0 << 100;
    QTest::newRow("Up scrolls one line") << int(Qt::Key_Up) << none << 1 << 50 << 1 << 30 << 100;
    QTest::newRow("Up at the top stays") << int(Qt::Key_Up) << none << 2 << 0 << 2 << 0 << 100;
    // Down with Ctrl still scrolls one line: 50+20=70.
    QTest::newRow("Down scrolls one line") << int(Qt::Key_Down) << ctrl << 1 << 50 << 1 << 70 << 100;
    QTest::newRow("Down at the bottom stays on the page") << int(Qt::Key_Down) << none << 1 << -1 << 1 << -1 << 100;
    // The horizontal bar moves one increment: 100−20=80.
    QTest::newRow("Left scrolls one column") << int(Qt::Key_Left) << none << 1 << 50 << 1 << 50 << 80;
    // 100+20=120.
    QTest::newRow("Right scrolls one column") << int(Qt::Key_Right) << none << 1 << 50 << 1 << 50 << 120;
    // An unhandled key leaves the page and both bars as they were.
    QTest::newRow("another key does nothing") << int(Qt::Key_F5) << none << 2 << 50 << 2 << 50 << 100;
}

void U_Preview7Test::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, startPage);
    QFETCH(int, startVertical);
    QFETCH(int, expectedPage);
    QFETCH(int, expectedVertical);
    QFETCH(int, expectedHorizontal);

    ThreePages fixture;
    TCF_Preview7 preview;
    whileShown(preview, fixture.report, [&] {
        // At one and a half times the paper's size the page scrolls both ways.
        preview.ppViewer1->setZoomPercent(150);
        PageViewer::ScrollBoxBar vertical = preview.ppViewer1->vertScrollBar();
        PageViewer::ScrollBoxBar horizontal = preview.ppViewer1->horzScrollBar();
        // The lowest vertical position is the bar's range less the visible height. It must be
        // above 300 so that the rows' positions 50 and 250 lie inside the page.
        const int bottom = vertical.range() - preview.ppViewer1->clientHeight();
        QVERIFY(bottom > 300);
        // All the expected positions in keys_data assume this increment of 20.
        QCOMPARE(vertical.increment(), 20);
        preview.ppViewer1->gotoPage(startPage);
        vertical.setPosition(startVertical == -1 ? bottom : startVertical);
        horizontal.setPosition(100);

        // Keys go to the page box, the focused widget, and the preview acts on them from there.
        QTest::keyClick(preview.NumEdit1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(preview.ppViewer1->absolutePageNo(), expectedPage);
        QCOMPARE(preview.NumEdit1->Value(), double(expectedPage));
        QCOMPARE(vertical.position(), expectedVertical == -1 ? bottom : expectedVertical);
        QCOMPARE(horizontal.position(), expectedHorizontal);
        // No navigation key moves focus out of the page box.
        QCOMPARE(focusName(), QString("NumEdit1"));
    });
}

void U_Preview7Test::enterGoesToTheTypedPageAndThePageBoxBeeps_data()
{
    QTest::addColumn<bool>("afterPageChange");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expectedPage");

    // After selectAll, the typed "3" replaces the "1" shown.
    QTest::newRow("typed over the text selected first") << false << "3" << int(Qt::Key_Return) << 0 << 3;
    // The page change leaves the new number selected, so the typed one replaces it.
    QTest::newRow("typed straight after a page change, then Return")
        << true << "1" << int(Qt::Key_Return) << 0 << 1;
    // Keypad Enter is sent with KeypadModifier, as a real keypad sends it.
    QTest::newRow("typed straight after a page change, then keypad Enter")
        << true << "2" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 2;
}

void U_Preview7Test::enterGoesToTheTypedPageAndThePageBoxBeeps()
{
    QFETCH(bool, afterPageChange);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, expectedPage);

    ThreePages fixture;
    TCF_Preview7 preview;
    whileShown(preview, fixture.report, [&] {
        if (afterPageChange) {
            // Ctrl+End moves to page 3, which leaves "3" selected in the box.
            QTest::keyClick(preview.NumEdit1, Qt::Key_End, Qt::ControlModifier);
            QCOMPARE(preview.ppViewer1->absolutePageNo(), 3);
        } else {
            preview.NumEdit1->selectAll();
        }
        QTest::keyClicks(preview.NumEdit1, typed);
        // Typing alone does not beep; the single beep expected comes with Enter.
        QCOMPARE(m_beeps, 0);
        QTest::keyClick(preview.NumEdit1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(preview.ppViewer1->absolutePageNo(), expectedPage);
        QCOMPARE(preview.NumEdit1->Value(), double(expectedPage));
        QCOMPARE(m_beeps, 1);
        QCOMPARE(focusName(), QString("NumEdit1"));
    });
}

void U_Preview7Test::leavingThePageBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("expectedPage");
    QTest::addColumn<int>("pageChanges");
    QTest::addColumn<QString>("error");

    QTest::newRow("a typed page is shown") << "3" << "" << 3 << 1 << "";
    // With nothing typed, the box still holds "2". Leaving asks the viewer for page 2 again, and
    // that still emits one pageChanged.
    QTest::newRow("leaving without typing asks for the page shown") << "" << "" << 2 << 1 << "";
    // 99 is past the last page and is shown as page 3. In the next row, 0 is shown as page 1.
    QTest::newRow("a page past the last shows the last") << "99" << "" << 3 << 1 << "";
    QTest::newRow("page 0 shows the first") << "0" << "" << 1 << 1 << "";
    // Pasting puts the whole text in at once. With the comma as decimal separator, "2,5" is not an
    // integer, so an error is shown and the page stays at 2.
    QTest::newRow("a pasted fraction is a conversion error and the page stays")
        << "" << "2,5" << 2 << 0 << "'2,5' não é um valor inteiro válido";
    // 3000000000 is larger than 2147483647, the largest signed 32-bit value.
    QTest::newRow("a pasted number past 32 bits is a conversion error")
        << "" << "3000000000" << 2 << 0 << "'3000000000' não é um valor inteiro válido";
}

void U_Preview7Test::leavingThePageBox()
{
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(int, expectedPage);
    QFETCH(int, pageChanges);
    QFETCH(QString, error);

    ThreePages fixture;
    TCF_Preview7 preview;
    whileShown(preview, fixture.report, [&] {
        preview.ppViewer1->gotoPage(2);
        if (!typed.isEmpty()) {
            preview.NumEdit1->selectAll();
            QTest::keyClicks(preview.NumEdit1, typed);
        }
        if (!pasted.isEmpty()) {
            QApplication::clipboard()->setText(pasted);
            preview.NumEdit1->selectAll();
            QTest::keyClick(preview.NumEdit1, Qt::Key_V, Qt::ControlModifier);
        }
        // The spy starts after typing or pasting, so it counts only the change made by leaving the
        // box.
        QSignalSpy changes(preview.ppViewer1, &PageViewer::pageChanged);
        // Tab moves focus to the zoom list; leaving the page box is what applies its value.
        QTest::keyClick(preview.NumEdit1, Qt::Key_Tab);
        QCOMPARE(focusName(), QString("AdrockComboBox1"));
        QCOMPARE(preview.ppViewer1->absolutePageNo(), expectedPage);
        QCOMPARE(changes.size(), pageChanges);
        QCOMPARE(m_errors, error.isEmpty() ? QStringList() : QStringList{error});
    });
}

void U_Preview7Test::pageButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("startPage");
    QTest::addColumn<int>("expectedPage");

    // Each row starts on a page from which the button's move is visible: "first" and "previous"
    // from 3, "next" and "last" from 1.
    QTest::newRow("first") << "SpeedButton3" << 3 << 1;
    QTest::newRow("previous") << "SpeedButton4" << 3 << 2;
    QTest::newRow("next") << "SpeedButton5" << 1 << 2;
    QTest::newRow("last") << "SpeedButton6" << 1 << 3;
}

void U_Preview7Test::pageButtons()
{
    QFETCH(QString, button);
    QFETCH(int, startPage);
    QFETCH(int, expectedPage);

    ThreePages fixture;
    TCF_Preview7 preview;
    whileShown(preview, fixture.report, [&] {
        preview.ppViewer1->gotoPage(startPage);
        QTest::mouseClick(preview.findChild<QToolButton*>(button), Qt::LeftButton);
        QCOMPARE(preview.ppViewer1->absolutePageNo(), expectedPage);
        QCOMPARE(preview.NumEdit1->Value(), double(expectedPage));
        // The status label follows the page the button moved to, out of 3.
        QCOMPARE(preview.L_Status->text(), QString("Página %1 de 3").arg(expectedPage));
        QCOMPARE(focusName(), QString("NumEdit1"));
    });
}

void U_Preview7Test::zoomList_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("percent");  // of a percentage zoom

    const int percent = int(PageViewer::ZoomMode::Percent);
    QTest::newRow("Largura da Página") << 0 << int(PageViewer::ZoomMode::PageWidth) << 0;
    QTest::newRow("Página Inteira") << 1 << int(PageViewer::ZoomMode::WholePage) << 0;
    // Entry 2, "Tamanho Normal", gives the same 100% as entry 7.
    QTest::newRow("Tamanho Normal is 100%") << 2 << percent << 100;
    QTest::newRow("10%") << 3 << percent << 10;
    QTest::newRow("25%") << 4 << percent << 25;
    QTest::newRow("50%") << 5 << percent << 50;
    QTest::newRow("75%") << 6 << percent << 75;
    QTest::newRow("100%") << 7 << percent << 100;
    QTest::newRow("150%") << 8 << percent << 150;
}

void U_Preview7Test::zoomList()
{
    QFETCH(int, entry);
    QFETCH(int, mode);
    QFETCH(int, percent);

    ThreePages fixture;
    TCF_Preview7 preview;
    whileShown(preview, fixture.report, [&] {
        // A zoom other than the entry's, so that the choice shows.
        preview.ppViewer1->setZoomPercent(entry == 3 ? 25 : 10);
        // Ctrl+Z goes to the list, F4 opens it, arrows and Enter choose.
        QComboBox* list = preview.AdrockComboBox1;
        QTest::keyClick(preview.NumEdit1, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(list, Qt::Key_F4);
        QAbstractItemView* view = list->view();
        QTRY_VERIFY(view->isVisible());
        // Down is pressed once for each entry before the wanted one.
        for (int i = 0; i < entry; ++i)
            QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(list->currentIndex(), entry);
        QCOMPARE(int(preview.ppViewer1->zoomMode()), mode);
        // Rows for PageWidth and WholePage carry percent 0, so the percentage is checked only for
        // percentage entries.
        if (percent > 0)
            QCOMPARE(preview.ppViewer1->zoomPercent(), percent);
        // QTRY waits, since focus may return to the page box only after the list has closed.
        QTRY_COMPARE(focusName(), QString("NumEdit1"));
    });
}

void U_Preview7Test::shortcuts_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("focusedFirst");
    QTest::addColumn<QString>("expectedFocus");  // empty: the window closed
    QTest::addColumn<int>("printDialogs");

    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Ctrl+G from the zoom list focuses the page box")
        << int(Qt::Key_G) << ctrl << "AdrockComboBox1" << "NumEdit1" << 0;
    QTest::newRow("Ctrl+Z from the page box focuses the zoom list")
        << int(Qt::Key_Z) << ctrl << "NumEdit1" << "AdrockComboBox1" << 0;
    // The counted print dialog is rejected by the ModalAnswerer, and focus stays where it was.
    QTest::newRow("Ctrl+P from the page box prints") << int(Qt::Key_P) << ctrl << "NumEdit1" << "NumEdit1" << 1;
    QTest::newRow("Ctrl+P from the zoom list prints")
        << int(Qt::Key_P) << ctrl << "AdrockComboBox1" << "AdrockComboBox1" << 1;
    // With Shift added, Ctrl+P is not the print shortcut, and no dialog opens.
    QTest::newRow("Ctrl+Shift+P is no shortcut")
        << int(Qt::Key_P) << int(Qt::ControlModifier | Qt::ShiftModifier) << "NumEdit1" << "NumEdit1" << 0;
    QTest::newRow("Esc from the page box closes the window") << int(Qt::Key_Escape) << 0 << "NumEdit1" << "" << 0;
    QTest::newRow("Esc from the zoom list closes the window")
        << int(Qt::Key_Escape) << 0 << "AdrockComboBox1" << "" << 0;
}

void U_Preview7Test::shortcuts()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, focusedFirst);
    QFETCH(QString, expectedFocus);
    QFETCH(int, printDialogs);

    ThreePages fixture;
    TCF_Preview7 preview;
    // The watcher rejects each modal window that isPrintDialog accepts and counts them in shown.
    // It is created before whileShown so that it covers the whole of Execute.
    support::ModalAnswerer watch("reject", isPrintDialog);
    whileShown(preview, fixture.report, [&] {
        auto* start = preview.findChild<QWidget*>(focusedFirst);
        start->setFocus();
        QCOMPARE(focusName(), focusedFirst);
        QTest::keyClick(start, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(watch.shown, printDialogs);
        if (expectedFocus.isEmpty()) {
            // An empty expected focus means Esc closed the window, so it is no longer visible.
            QVERIFY(!preview.isVisible());
        } else {
            QVERIFY(preview.isVisible());
            // The window's own focus: a print dialog may have taken the activation.
            QCOMPARE(preview.focusWidget()->objectName(), expectedFocus);
        }
    });
}

QTEST_MAIN(U_Preview7Test)
#include "tst_U_Preview7.moc"
