#include "platform/ui/QtTranslation.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <memory>

using r01::ui::QtTranslation;

namespace {

// Qt's texts the user meets most, as they read now.
QString printDialogTitle()
{
    QPrintDialog dialog;
    return dialog.windowTitle();
}

QString messageBoxCancel()
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
}

QString lineEditMenu()
{
    QLineEdit edit(QStringLiteral("texto"));
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            entries << action->text().section(u'\t', 0, 0);
    }
    return entries.join(u'|');
}

// A host that chose its own language for Qt's texts.
class HostTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) == "QPlatformTheme" && QByteArray(source) == "Cancel")
            return QStringLiteral("Abbrechen");
        return {};
    }
};

} // namespace

class tst_QtTranslation : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QtTranslation::remove(); }

    void qtTextsReadInPortuguese_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("portuguese");
        QTest::newRow("print dialog title") << "print" << "Print" << "Imprimir";
        QTest::newRow("message box buttons") << "box" << "Cancel" << "Cancelar";
        QTest::newRow("line edit context menu") << "menu" << "&Undo|&Redo|Cu&t|&Copy|&Paste|Delete|Select All"
                                                << "&Desfazer|&Refazer|Recor&tar|&Copiar|C&olar|Excluir|Selecionar tudo";
    }
    void qtTextsReadInPortuguese()
    {
        QFETCH(QString, which);
        QFETCH(QString, english);
        QFETCH(QString, portuguese);
        auto read = [&] {
            return which == QLatin1String("print") ? printDialogTitle()
                   : which == QLatin1String("box") ? messageBoxCancel()
                                                   : lineEditMenu();
        };
        QCOMPARE(read(), english);
        QtTranslation::install();
        QCOMPARE(read(), portuguese);
        QtTranslation::remove();
        QCOMPARE(read(), english);
    }

    void aHostThatChoseALanguageKeepsIt()
    {
        HostTranslator host;
        QCoreApplication::installTranslator(&host);
        QtTranslation::install();
        QCOMPARE(messageBoxCancel(), QStringLiteral("Abbrechen"));
        QCOMPARE(printDialogTitle(), QStringLiteral("Print"));
        QCoreApplication::removeTranslator(&host);
    }

    void aMissingFileLeavesEnglishAndIsLoggedOnce()
    {
        QTemporaryDir empty;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("qtbase_pt_BR.qm.*not found"));
        QtTranslation::installFrom(empty.path());
        QTest::failOnWarning(QRegularExpression("qtbase_pt_BR"));
        QtTranslation::installFrom(empty.path());
        QCOMPARE(messageBoxCancel(), QStringLiteral("Cancel"));
    }
};

QTEST_MAIN(tst_QtTranslation)
#include "tst_QtTranslation.moc"
