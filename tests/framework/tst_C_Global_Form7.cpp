#include "framework/C_Global_Form7.h"
#include "platform/core/Error.h"
#include "platform/data/DataSet.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

using r01::data::DataSet;
using r01::data::FieldDef;
using r01::data::FieldType;
using r01::data::ProviderFlags;
using r01::framework::TCF_Global_Form7;
using namespace r01::data;

namespace {

// A grid that counts the Enter keys it receives.
class CountingGrid : public QTableView {
public:
    using QTableView::QTableView;
    int enters = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return)
            ++enters;
        QTableView::keyPressEvent(event);
    }
};

// A form with the family's kinds of controls, in tab order: edit, combo, radio,
// multi-line text, grid, last edit.
struct FormFixture {
    TCF_Global_Form7 form;
    QLineEdit* first = new QLineEdit(&form);
    QComboBox* combo = new QComboBox(&form);
    QRadioButton* radio = new QRadioButton(QStringLiteral("Por Faixa"), &form);
    QPlainTextEdit* memo = new QPlainTextEdit(&form);
    CountingGrid* grid = new CountingGrid(&form);
    QLineEdit* last = new QLineEdit(&form);
    QStandardItemModel model{2, 3};

    FormFixture()
    {
        int top = 45;
        for (QWidget* w : std::initializer_list<QWidget*>{first, combo, radio, memo, grid, last}) {
            w->setGeometry(10, top, 200, 20);
            top += 25;
        }
        combo->addItems({QStringLiteral("A"), QStringLiteral("B")});
        grid->setModel(&model);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }
    QWidget* byName(const QString& name) const
    {
        const QMap<QString, QWidget*> all{{QStringLiteral("first"), first}, {QStringLiteral("combo"), combo},
                                          {QStringLiteral("radio"), radio}, {QStringLiteral("memo"), memo},
                                          {QStringLiteral("grid"), grid},   {QStringLiteral("last"), last}};
        return all.value(name);
    }
};

class TestDataSet : public DataSet {
public:
    explicit TestDataSet(const QStringList& names)
    {
        QList<FieldDef> defs;
        for (const QString& name : names)
            defs << FieldDef{name, FieldType::Double};
        load(defs, {});
    }
    ProviderFlags flags(const QString& name) { return fieldByName(name).providerFlags(); }
};

} // namespace

Q_DECLARE_METATYPE(ProviderFlags)

class tst_C_Global_Form7 : public QObject {
    Q_OBJECT
private slots:
    void enterMovesToTheNextControl_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("edit box") << "first" << "combo";
        QTest::newRow("combo box") << "combo" << "radio";
        QTest::newRow("radio button") << "radio" << "memo";
        QTest::newRow("multi-line text") << "memo" << "grid";
        QTest::newRow("last control wraps to the first") << "last" << "first";
    }
    void enterMovesToTheNextControl()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        FormFixture f;
        f.memo->setFocus();
        QTest::keyClicks(f.memo, QStringLiteral("ab"));
        QWidget* start = f.byName(from);
        start->setFocus();
        QTest::keyClick(start, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f.byName(to));
        // No line break reaches the multi-line text.
        QCOMPARE(f.memo->toPlainText(), QStringLiteral("ab"));
    }

    void enterInAGridMovesTheColumn_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("next");
        QTest::newRow("first column to the second") << 0 << 1;
        QTest::newRow("middle column to the last") << 1 << 2;
        QTest::newRow("last column wraps to the first") << 2 << 0;
    }
    void enterInAGridMovesTheColumn()
    {
        QFETCH(int, column);
        QFETCH(int, next);
        FormFixture f;
        f.grid->setFocus();
        f.grid->setCurrentIndex(f.model.index(1, column));
        QTest::keyClick(f.grid, Qt::Key_Return);
        QCOMPARE(f.grid->currentIndex().column(), next);
        QCOMPARE(f.grid->currentIndex().row(), 1);
        QCOMPARE(f.grid->enters, 1);
        QCOMPARE(QApplication::focusWidget(), f.grid);
    }

    void otherCharactersPassUntouched_data()
    {
        QTest::addColumn<QChar>("key");
        QTest::newRow("tab") << QChar(u'\t');
        QTest::newRow("escape") << QChar(u'\x1b');
        QTest::newRow("letter") << QChar(u'a');
        QTest::newRow("line feed") << QChar(u'\n');
    }
    void otherCharactersPassUntouched()
    {
        QFETCH(QChar, key);
        FormFixture f;
        f.first->setFocus();
        QChar changed = key;
        f.form.FormKeyPress(&f.form, changed);
        QCOMPARE(changed, key);
        QCOMPARE(QApplication::focusWidget(), f.first);
    }

    // A dialog rejects on an Esc its focused control leaves alone; the form must not.
    void escapeLeavesTheFormOpen_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("edit box") << "first";
        QTest::newRow("combo box") << "combo";
        QTest::newRow("radio button") << "radio";
        QTest::newRow("multi-line text") << "memo";
        QTest::newRow("grid") << "grid";
    }
    void escapeLeavesTheFormOpen()
    {
        QFETCH(QString, control);
        FormFixture f;
        QWidget* focused = f.byName(control);
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Escape);
        QVERIFY(f.form.isVisible());
        QCOMPARE(QApplication::focusWidget(), focused);
        f.form.close();
        QVERIFY(!f.form.isVisible());
    }

    void setFlagKey_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("after");
        const int u = pfInUpdate, w = pfInWhere, k = pfInKey, h = pfHidden;
        // Fields: EMPRESA, ID, NOME, OBS
        QTest::newRow("named fields become key, the others leave the WHERE clause")
            << QStringList{QStringLiteral("ID"), QStringLiteral("EMPRESA")} << QList<int>{u | w, h, u | w, u | w | k}
            << QList<int>{u | w | k, u | w | k, u, u | k};
        QTest::newRow("order of the names does not matter")
            << QStringList{QStringLiteral("EMPRESA"), QStringLiteral("ID")} << QList<int>{u | w, h, u | w, u | w | k}
            << QList<int>{u | w | k, u | w | k, u, u | k};
        QTest::newRow("names compare exactly") << QStringList{QStringLiteral("id")} << QList<int>{u | w, u | w, h | w, u}
                                               << QList<int>{u, u, h, u};
        QTest::newRow("unknown names never match") << QStringList{QStringLiteral("XYZ")} << QList<int>{u | w, u, u, u}
                                                   << QList<int>{u, u, u, u};
        QTest::newRow("empty list changes nothing") << QStringList() << QList<int>{u | w, h, w, k}
                                                    << QList<int>{u | w, h, w, k};
    }
    void setFlagKey()
    {
        QFETCH(QStringList, keys);
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        const QStringList names{QStringLiteral("EMPRESA"), QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("OBS")};
        TestDataSet dataSet(names);
        for (int i = 0; i < names.size(); ++i)
            dataSet.field(i).setProviderFlags(ProviderFlags::fromInt(before[i]));
        TCF_Global_Form7 form;
        form.SetFlagKey(dataSet, keys);
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(dataSet.field(i).providerFlags().toInt(), after[i]);
    }

    void setFlagField()
    {
        TestDataSet dataSet({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        for (int i = 0; i < 3; ++i)
            dataSet.field(i).setRequired(true);
        TCF_Global_Form7 form;
        form.SetFlagField(dataSet, {}, pfHidden);
        QCOMPARE(dataSet.flags(QStringLiteral("A")), ProviderFlags({pfInUpdate, pfInWhere}));
        QVERIFY(dataSet.field(0).required());

        form.SetFlagField(dataSet, {QStringLiteral("C"), QStringLiteral("a")}, pfInUpdate);
        QCOMPARE(dataSet.flags(QStringLiteral("A")), ProviderFlags(pfInUpdate));
        QCOMPARE(dataSet.flags(QStringLiteral("C")), ProviderFlags(pfInUpdate));
        QVERIFY(!dataSet.field(0).required());
        QVERIFY(dataSet.field(1).required());

        // An unknown name stops the loop where it stands.
        QVERIFY_THROWS_EXCEPTION(r01::FieldNotFound,
                                 form.SetFlagField(dataSet, {QStringLiteral("B"), QStringLiteral("X"), QStringLiteral("C")},
                                                   pfInKey));
        QCOMPARE(dataSet.flags(QStringLiteral("B")), ProviderFlags(pfInKey));
        QCOMPARE(dataSet.flags(QStringLiteral("C")), ProviderFlags(pfInUpdate));
    }

    void windowSettings()
    {
        TCF_Global_Form7 form;
        QCOMPARE(form.windowTitle(), QStringLiteral("<Inserir um Título>"));
        QCOMPARE(form.size(), QSize(615, 335));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        form.show();
        QCOMPARE(form.Panel_ToolBar->geometry(), QRect(0, 0, 615, 37));
        QCOMPARE(form.ToolBar1->geometry(), QRect(0, 5, 615, 30));
        QCOMPARE(form.Bevel_Panel->geometry(), QRect(0, 34, 615, 3));
        // A sunken bottom line: shadow then light on the bevel's last two rows, its first
        // under the tool bar.
        const QImage strip = form.Panel_ToolBar->grab().toImage();
        const QPalette colours = form.Bevel_Panel->palette();
        QCOMPARE(strip.pixel(300, 34), QColor(Qt::white).rgb());
        QCOMPARE(strip.pixel(300, 35), colours.color(QPalette::Dark).rgb());
        QCOMPARE(strip.pixel(300, 36), colours.color(QPalette::Light).rgb());
        QCOMPARE(form.Panel_ToolBar->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(form.font().pixelSize(), 11);
    }
};

QTEST_MAIN(tst_C_Global_Form7)
#include "tst_C_Global_Form7.moc"
