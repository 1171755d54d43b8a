#include "platform/core/Error.h"
#include "platform/ui/Beep.h"
#include "reports/DateEdit.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QLabel>
#include <QVBoxLayout>

using r01::reports::DateEdit;

namespace {

// A shown, active window with the date edit and a plain edit box after it.
struct Janela {
    QWidget janela;
    DateEdit* data = new DateEdit(&janela);
    QLineEdit* outro = new QLineEdit(&janela);

    Janela()
    {
        auto* layout = new QVBoxLayout(&janela);
        layout->addWidget(data);
        layout->addWidget(outro);
        data->setDate(QDate(2026, 3, 10));
        janela.show();
        janela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        outro->setFocus();
    }

    // Clicks into the date just before the character at `posicao`, as a user places the caret.
    void clicaAntesDe(int posicao)
    {
        for (int x = 0; x < data->width(); ++x) {
            const QPoint ponto(x, data->height() / 2);
            if (data->cursorPositionAt(ponto) == posicao) {
                QTest::mouseClick(data, Qt::LeftButton, {}, ponto);
                return;
            }
        }
        QFAIL("no point of the edit places the caret there");
    }
};

} // namespace

class tst_DateEdit : public QObject {
    Q_OBJECT
    int m_beeps = 0;

    // The text of the window on screen that shows the reason, empty when none does.
    static QString motivoVisivel()
    {
        QCoreApplication::processEvents();
        for (QWidget* janela : QApplication::topLevelWidgets())
            if (const auto* rotulo = qobject_cast<QLabel*>(janela); rotulo && rotulo->isVisible())
                return rotulo->text();
        return {};
    }

private slots:
    void init()
    {
        m_beeps = 0;
        r01::ui::Beep::setHook([this] { ++m_beeps; });
    }
    void cleanup() { r01::ui::Beep::setHook({}); }

    // Digits typed at the caret overwrite in place wherever the user clicked; the
    // separators are stepped over.
    void digitosSobrescrevemOndeOUsuarioClicou_data()
    {
        QTest::addColumn<int>("posicao");
        QTest::addColumn<QString>("digitos");
        QTest::addColumn<QString>("texto");
        QTest::newRow("inside the day") << 1 << "5" << "15/03/2026";
        QTest::newRow("at the start of the month") << 3 << "1" << "10/13/2026";
        QTest::newRow("inside the year") << 8 << "3" << "10/03/2036";
        QTest::newRow("across the separator into the month") << 1 << "204" << "12/04/2026";
        QTest::newRow("a whole date from the start") << 0 << "25122025" << "25/12/2025";
        QTest::newRow("nothing past the last digit") << 10 << "7" << "10/03/2026";
    }
    void digitosSobrescrevemOndeOUsuarioClicou()
    {
        QFETCH(int, posicao);
        QFETCH(QString, digitos);
        Janela j;
        j.clicaAntesDe(posicao);
        QTest::keyClicks(j.data, digitos);
        QTEST(j.data->displayText(), "texto");
    }

    // A text that is no date in 1900-9999 is never turned into another day: leaving the
    // field refuses it (beep, the reason at the field, text and focus kept) and date()
    // raises the reason; a real date leaves freely.
    void saidaRecusaOQueNaoEData_data()
    {
        QTest::addColumn<int>("posicao");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("the 31st of February") << 0 << "3102" << "31/02/2026" << "'31/02/2026' não é uma data válida";
        QTest::newRow("the 29th of February of a year without it")
            << 0 << "29022100" << "29/02/2100" << "'29/02/2100' não é uma data válida";
        QTest::newRow("month 13") << 3 << "13" << "10/13/2026" << "'10/13/2026' não é uma data válida";
        QTest::newRow("a digit left blank") << 1 << "\x7f" << "1_/03/2026" << "'1_/03/2026' não é uma data válida";
        QTest::newRow("a year before 1900")
            << 6 << "1899" << "10/03/1899" << "'10/03/1899' está fora do intervalo de 01/01/1900 a 31/12/9999";
        QTest::newRow("the 29th of February of a leap year leaves") << 0 << "29022028" << "29/02/2028" << "";
        QTest::newRow("the last day of 9999 leaves") << 0 << "31129999" << "31/12/9999" << "";
    }
    void saidaRecusaOQueNaoEData()
    {
        QFETCH(int, posicao);
        QFETCH(QString, teclas);
        QFETCH(QString, texto);
        QFETCH(QString, motivo);
        Janela j;
        j.clicaAntesDe(posicao);
        for (const QChar c : teclas)
            QTest::keyClick(j.data, c == u'\x7f' ? Qt::Key_Delete : Qt::Key(c.unicode()));
        QTest::keyClick(j.data, Qt::Key_Tab);
        QCOMPARE(j.data->displayText(), texto);
        QCOMPARE(j.data->motivo(), motivo);
        if (motivo.isEmpty()) {
            QCOMPARE(QApplication::focusWidget(), j.outro);
            QCOMPARE(m_beeps, 0);
            QCOMPARE(j.data->date(), QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")));
            return;
        }
        QCOMPARE(QApplication::focusWidget(), j.data);
        QCOMPARE(m_beeps, 1);
        // Shown where a person sees it, not only set: Qt's tool tip was gone before the
        // desktop drew it.
        QCOMPARE(motivoVisivel(), motivo);
        QVERIFY_THROWS_EXCEPTION(r01::ConversionError, j.data->date());
        QTest::keyClick(j.data, Qt::Key_Home);
        QTest::keyClick(j.data, Qt::Key_0);
        QCOMPARE(motivoVisivel(), QString());
    }

    // F4 drops the calendar down; a day chosen there becomes the text.
    void calendarioEscolheODia()
    {
        Janela j;
        j.data->setFocus();
        QTest::keyClick(j.data, Qt::Key_F4);
        QCalendarWidget* calendario = j.data->calendario();
        QVERIFY(calendario);
        QTRY_VERIFY(calendario->isVisible());
        QCOMPARE(calendario->selectedDate(), QDate(2026, 3, 10));
        QCOMPARE(calendario->locale().name(), QStringLiteral("pt_BR"));
        auto* dias = calendario->findChild<QTableView*>();
        QVERIFY(dias);
        QTest::keyClick(dias, Qt::Key_Right);
        QTest::keyClick(dias, Qt::Key_Return);
        QTRY_VERIFY(!j.data->calendario());
        QCOMPARE(j.data->displayText(), QStringLiteral("11/03/2026"));
        QCOMPARE(m_beeps, 0);
    }
};

QTEST_MAIN(tst_DateEdit)
#include "tst_DateEdit.moc"
