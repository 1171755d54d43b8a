#include "module/SharedForms.h"

#include <QTest>

using r01::SharedForms;

QPointer<QObject> F_Primeiro;
QPointer<QObject> F_Segundo;

// Records, as each form dies, whether its module variable was already cleared.
QStringList g_events;

class Form : public QObject {
public:
    Form(const char* name, QPointer<QObject>* variable, QObject* owner) : QObject(owner), m_variable(variable)
    {
        setObjectName(QLatin1String(name));
        g_events << QStringLiteral("create ") + objectName();
    }
    ~Form() override
    {
        g_events << QStringLiteral("destroy %1, variable %2").arg(objectName(), *m_variable ? "set" : "clear");
    }

private:
    QPointer<QObject>* m_variable;
};

class tst_SharedForms : public QObject {
    Q_OBJECT
private slots:
    void createdAndDestroyedInRegistrationOrder()
    {
        SharedForms::registerForm(&F_Primeiro, [](QObject* o) { return new Form("primeiro", &F_Primeiro, o); });
        SharedForms::registerForm(&F_Segundo, [](QObject* o) { return new Form("segundo", &F_Segundo, o); });
        QObject owner;
        SharedForms::createAll(&owner);
        QCOMPARE(F_Primeiro->parent(), &owner);
        SharedForms::destroyAll();
        QCOMPARE(g_events, QStringList({"create primeiro", "create segundo", "destroy primeiro, variable clear",
                                        "destroy segundo, variable clear"}));
        QVERIFY(!F_Primeiro && !F_Segundo && owner.children().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_SharedForms)
#include "tst_SharedForms.moc"
