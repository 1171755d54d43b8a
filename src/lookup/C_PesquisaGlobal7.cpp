#include "lookup/C_PesquisaGlobal7.h"

#include "lookup/CursorEspera.h"
#include "lookup/GradeDados.h"
#include "platform/core/Error.h"
#include "platform/ui/FormLook.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/QtTranslation.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace r01::lookup {

using ui::HandlerGuard;

QPointer<TF_PesquisaGlobal7> F_PesquisaGlobal7;

namespace {

// A 1-based position in a box, or no choice when it lies outside the list.
void escolhe(QComboBox* caixa, int posicao)
{
    caixa->setCurrentIndex(posicao >= 1 && posicao <= caixa->count() ? posicao - 1 : -1);
}

bool ehRowid(const QString& nome)
{
    return nome.toUpper() == QLatin1String("ROWID");
}

} // namespace

TF_PesquisaGlobal7::TF_PesquisaGlobal7(data::Connection& connection, QWidget* parent)
    : DialogoPesquisa(connection, parent, 506)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal7"));
    resize(506, 360);

    Panel1 = ui::FormLook::panel(this, "Panel1");
    Panel1->setFixedHeight(54);
    ComboBox1->setParent(Panel1);
    ComboBox1->setGeometry(2, 8, 145, 21);
    ComboBox2->setParent(Panel1);
    ComboBox2->setGeometry(152, 8, 81, 21);
    Word_Search->setParent(Panel1);
    Word_Search->setGeometry(237, 7, 196, 21);
    RadioMaiuscula->setParent(Panel1);
    RadioMaiuscula->setGeometry(435, 4, 83, 17);
    RadioMinuscula->setParent(Panel1);
    RadioMinuscula->setGeometry(435, 20, 83, 17);
    RadioIdentico->setParent(Panel1);
    RadioIdentico->setGeometry(435, 36, 83, 17);

    DBGrid1 = new GradeDados(DataSource1, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(&DataSource1);

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(Panel_ToolBar);
    coluna->addWidget(Panel1);
    coluna->addWidget(DBGrid1, 1);

    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, Word_Search);
    setTabOrder(Word_Search, RadioMaiuscula);
    setTabOrder(RadioMaiuscula, RadioMinuscula);
    setTabOrder(RadioMinuscula, RadioIdentico);
    setTabOrder(RadioIdentico, DBGrid1);
    Word_Search->setFocus();

    ligaComandos(DBGrid1);

    // Registered after the data source, so the grid has rebuilt its columns when it runs.
    cdsMain.addObserver(this);

    // A double-click anywhere in the grid's rows area, below the last row too, not only on a cell.
    DBGrid1->viewport()->installEventFilter(this);
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            HandlerGuard::wrap([this](int column) { DBGrid1TitleClick(column); }));
}

TF_PesquisaGlobal7::~TF_PesquisaGlobal7()
{
    cdsMain.removeObserver(this);
}

QVariant TF_PesquisaGlobal7::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField)
{
    ui::QtTranslation::install();
    cdsMain.close();
    query.setSql(SentencaPesquisa::envolve(SQL, OrderField));
    cdsMain.open();

    if (Style == pgWordSearch) {
        B_Localiza->show();
        Panel1->show();
        Pesquisar1->setEnabled(true);
        QStringList nomes;
        int rowid = -1;
        for (const data::FieldDef& def : cdsMain.fieldDefs()) {
            if (ehRowid(def.name))
                rowid = int(nomes.size());
            nomes << def.name;
        }
        preencheCampos(nomes);
        escolhe(ComboBox1, DefaultField);
        if (rowid >= 0) {
            const bool escolhido = ComboBox1->currentIndex() == rowid;
            ComboBox1->removeItem(rowid);
            if (escolhido)
                ComboBox1->setCurrentIndex(-1);
        }
        escolhe(ComboBox2, DefaultOperator);
        Tag = 1;
    } else {
        B_Localiza->hide();
        Panel1->hide();
        Pesquisar1->setEnabled(false);
        Tag = 0;
    }

    QVariant resultado;
    if (exec() == QDialog::Accepted) {
        if (ResultField < 1 || ResultField > cdsMain.fieldCount())
            throw Error(QStringLiteral("The result has no column %1").arg(ResultField));
        resultado = cdsMain.field(ResultField - 1).value();
    }
    cdsMain.close();
    return resultado;
}

void TF_PesquisaGlobal7::B_LocalizaClick()
{
    const CursorEspera espera;
    colocaCondicao(query);
    reabre();
    confirmaUnica();
}

void TF_PesquisaGlobal7::DBGrid1DblClick()
{
    B_OKClick();
}

void TF_PesquisaGlobal7::DBGrid1TitleClick(int column)
{
    if (column < 0 || column >= cdsMain.fieldCount())
        return;
    const CursorEspera espera;
    SentencaPesquisa::colocaOrdem(query.sql(), cdsMain.fieldDefs()[column].name);
    reabre();
}

void TF_PesquisaGlobal7::FormShow()
{
    if (Tag == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

void TF_PesquisaGlobal7::cdsMainAfterOpen()
{
    for (int i = 0; i < cdsMain.fieldCount(); ++i)
        DBGrid1->setColumnHidden(i, ehRowid(cdsMain.fieldDefs()[i].name));
    DBGrid1->mostraCelulaAtual();
}

bool TF_PesquisaGlobal7::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGrid1->viewport() && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        HandlerGuard::run([this] { DBGrid1DblClick(); });
    return DialogoPesquisa::eventFilter(watched, event);
}

void TF_PesquisaGlobal7::reset(data::ClientDataSet&)
{
    if (cdsMain.isActive())
        cdsMainAfterOpen();
}

} // namespace r01::lookup
