#include "platform/core/Error.h"
#include "platform/ui/ErrorDisplay.h"
#include "platform/ui/HandlerGuard.h"
#include "support/ModalDialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <stdexcept>

using r01::ui::ErrorDisplay;
using r01::ui::HandlerGuard;

using Thrower = std::function<void()>;
Q_DECLARE_METATYPE(Thrower)

class tst_HandlerGuard : public QObject {
    Q_OBJECT
    QStringList m_shown;

private slots:
    void init()
    {
        m_shown.clear();
        ErrorDisplay::setHook([this](const QString& text) { m_shown << text; });
    }
    void cleanup() { ErrorDisplay::setHook({}); }

    void handlerEnds_data()
    {
        QTest::addColumn<Thrower>("handler");
        QTest::addColumn<bool>("returned");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("normal return shows nothing") << Thrower([] {}) << true << QStringList();
        QTest::newRow("abort is silent") << Thrower([] { throw r01::Abort(); }) << false << QStringList();
        QTest::newRow("module error shows its own text")
            << Thrower([] {
                   throw r01::DatabaseError::oracle(r01::DatabaseError::Category::Server, 20001,
                                                    QStringLiteral("Linha inválida"), QStringLiteral("select 1"));
               })
            << false << QStringList{QStringLiteral("ORA-20001: Linha inválida")};
        QTest::newRow("standard exception shows its text")
            << Thrower([] { throw std::runtime_error("disco cheio"); }) << false << QStringList{QStringLiteral("disco cheio")};
        QTest::newRow("foreign throw still shown") << Thrower([] { throw 42; }) << false
                                                   << QStringList{QStringLiteral("Erro desconhecido")};
    }
    void handlerEnds()
    {
        QFETCH(Thrower, handler);
        QFETCH(bool, returned);
        QFETCH(QStringList, shown);
        QCOMPARE(HandlerGuard::run(handler), returned);
        QCOMPARE(m_shown, shown);
    }

    // A wrapped slot receives the signal's arguments, and its error never reaches Qt.
    void wrappedSlotRunsInsideTheGuard()
    {
        QPushButton button;
        button.setCheckable(true);
        bool seen = false;
        QObject::connect(&button, &QAbstractButton::toggled, &button, HandlerGuard::wrap([&](bool checked) {
                             seen = checked;
                             throw r01::Error(QStringLiteral("Falhou"));
                         }));
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(seen);
        QCOMPARE(m_shown, QStringList{QStringLiteral("Falhou")});
    }

    // Without a hook the text goes to a modal message box.
    void messageBoxShowsTheText()
    {
        ErrorDisplay::setHook({});
        QString boxText;
        support::whenModal([&](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            QVERIFY(box);
            boxText = box->text();
            box->accept();
        });
        HandlerGuard::run([] { throw r01::Error(QStringLiteral("Data inválida")); });
        QCOMPARE(boxText, QStringLiteral("Data inválida"));
    }
};

QTEST_MAIN(tst_HandlerGuard)
#include "tst_HandlerGuard.moc"
