#include "support/BasePesquisa.h"

#include "hostdb/SqliteWriter.h"
#include "hostdb/StandIn.h"
#include "hostdb/StandInFiles.h"
#include "platform/data/Query.h"
#include "support/ModalDialog.h"

#include <QApplication>
#include <QTest>

const QString BasePesquisa::kProdutos = QStringLiteral("SELECT ID, CODIGO, NOME, ATIVO FROM ORVEK_PEC.PRODUTO");

BasePesquisa::BasePesquisa()
{
    auto w = r01::hostdb::createStandInFiles(m_dir.path());
    r01::hostdb::addUser(*w, QStringLiteral("TESTE"), QStringLiteral("Senha1"), {1});
    r01::hostdb::addRole(*w, QStringLiteral("ORVEK_USER"), QStringLiteral("Papel1"));
    w->insert(QStringLiteral("ORVEK_FIS.EMPRESA"), {1, "Frigorífico Teste", "1234", "Barretos", "SP", QVariant()});
    w->exec(QStringLiteral("CREATE TABLE ORVEK_PEC.PRODUTO (ID NUMBER(10) PRIMARY KEY, CODIGO VARCHAR2(10),"
                           " NOME VARCHAR2(60), ATIVO NUMBER(1))"));
    const QVariantList produtos[] = {{1, "A1", "Boi Gordo", 1},     {2, "A2", "Boi Magro", 1},
                                     {3, "B1", "Vaca Leiteira", 0}, {4, "C1", "Ação Especial", 1},
                                     {5, "D1", "50% desconto", 0},  {6, "E_1", "Novilho", 1}};
    for (const QVariantList& p : produtos)
        w->insert(QStringLiteral("ORVEK_PEC.PRODUTO"), p);
    w->exec(QStringLiteral("CREATE TABLE ORVEK_PEC.ESTRANHO (ID NUMBER(10), \"N\"\" --\" VARCHAR2(10))"));
    w->insert(QStringLiteral("ORVEK_PEC.ESTRANHO"), {1, "x"});
    w->insert(QStringLiteral("ORVEK_PEC.ESTRANHO"), {2, "y"});
    w->exec(QStringLiteral("COMMIT"));
    w.reset();

    m_conexao = std::make_unique<r01::data::Connection>();
    m_conexao->setDatabase(m_dir.path());
    m_conexao->setUserName(QStringLiteral("TESTE"));
    m_conexao->setPassword(QStringLiteral("Senha1"));
    m_conexao->setServerObjects(r01::hostdb::standInCatalogue());
    m_conexao->open();
}

BasePesquisa::~BasePesquisa() = default;

QByteArray BasePesquisa::connectionText() const
{
    return QStringLiteral("SERVER NAME=%1\nUSER NAME=TESTE\nPASSWORD=Senha1\nDEFAULT COMPANY=1\n"
                          "ROLE NAME=ORVEK_USER\nROLE PASSWORD=Papel1\n")
        .arg(m_dir.path())
        .toUtf8();
}

int BasePesquisa::produtos()
{
    r01::data::Query q(*m_conexao);
    q.setSql({QStringLiteral("SELECT COUNT(*) FROM ORVEK_PEC.PRODUTO")});
    q.open();
    return q.field(0).asInteger();
}

void quandoAberto(QDialog* dialogo, std::function<void()> acao)
{
    support::whileOpen(dialogo, std::move(acao));
}

void tecla(Qt::Key key)
{
    QWidget* foco = QApplication::focusWidget();
    QVERIFY2(foco, "no widget has the focus");
    QTest::keyClick(foco, key);
}

void digita(QWidget* widget, const QString& texto)
{
    for (const QChar c : texto) {
        const Qt::Key key = c.isLetterOrNumber() && c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
    }
}
