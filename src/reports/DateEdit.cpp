#include "reports/DateEdit.h"

#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/ui/Beep.h"

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace r01::reports {

namespace {

const QString kFormato = QStringLiteral("dd/MM/yyyy");
// The dates the command line takes as well.
const QDate kPrimeiraData(1900, 1, 1);
const QDate kUltimaData(9999, 12, 31);

} // namespace

DateEdit::DateEdit(QWidget* parent) : QLineEdit(parent)
{
    // Digits only, each position required; the blank shows what is still to be typed.
    setInputMask(QStringLiteral("99/99/9999;_"));
    QAction* abre = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    abre->setObjectName(QStringLiteral("abreCalendario"));
    connect(abre, &QAction::triggered, this, &DateEdit::mostraCalendario);
}

QDate DateEdit::date() const
{
    const QString porque = motivo();
    if (!porque.isEmpty())
        throw ConversionError(porque);
    return QDate::fromString(displayText(), kFormato);
}

void DateEdit::setDate(const QDate& date)
{
    setText(date.toString(kFormato));
}

QString DateEdit::motivo() const
{
    const QString texto = displayText();
    const QDate data = QDate::fromString(texto, kFormato);
    if (!hasAcceptableInput() || !data.isValid())
        return QStringLiteral("'%1' não é uma data válida").arg(texto);
    if (data < kPrimeiraData || data > kUltimaData)
        return QStringLiteral("'%1' está fora do intervalo de %2 a %3")
            .arg(texto, kPrimeiraData.toString(kFormato), kUltimaData.toString(kFormato));
    return {};
}

QCalendarWidget* DateEdit::calendario() const
{
    return m_calendario ? m_calendario->findChild<QCalendarWidget*>() : nullptr;
}

void DateEdit::mostraCalendario()
{
    if (m_calendario)
        return;
    auto* quadro = new QFrame(this, Qt::Popup);
    quadro->setAttribute(Qt::WA_DeleteOnClose);
    quadro->setFrameShape(QFrame::Box);
    auto* calendario = new QCalendarWidget(quadro);
    calendario->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    calendario->setDateRange(kPrimeiraData, kUltimaData);
    const QDate atual = QDate::fromString(displayText(), kFormato);
    calendario->setSelectedDate(motivo().isEmpty() ? atual : Clock::local().date());
    auto* layout = new QVBoxLayout(quadro);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(calendario);
    connect(calendario, &QCalendarWidget::clicked, this, [this, quadro](QDate escolhida) {
        setDate(escolhida);
        quadro->close();
    });
    connect(calendario, &QCalendarWidget::activated, this, [this, quadro](QDate escolhida) {
        setDate(escolhida);
        quadro->close();
    });
    m_calendario = quadro;
    quadro->move(mapToGlobal(rect().bottomLeft()));
    quadro->show();
    calendario->setFocus(Qt::PopupFocusReason);
}

void DateEdit::keyPressEvent(QKeyEvent* event)
{
    const bool abre = (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier)
                      || (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier);
    if (abre) {
        mostraCalendario();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DateEdit::focusOutEvent(QFocusEvent* event)
{
    // Another window or a popup (the calendar) taking the focus is no leaving.
    const bool saindo = event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason
                        && window()->isVisible();
    QLineEdit::focusOutEvent(event);
    if (saindo && !m_retomandoFoco && !motivo().isEmpty())
        recusa();
}

// The reason is a window of its own: it goes when the form does.
void DateEdit::hideEvent(QHideEvent* event)
{
    if (m_motivo)
        m_motivo->hide();
    QLineEdit::hideEvent(event);
}

void DateEdit::recusa()
{
    ui::Beep::sound();
    m_retomandoFoco = true;
    setFocus(Qt::OtherFocusReason);
    m_retomandoFoco = false;
    mostraMotivo();
}

// Qt's tool tip hides on the focus coming back and on the release of the key that left
// the field, so on a desktop nobody saw it: the reason has a label of its own, in the
// tool tip's colours, until the text changes.
void DateEdit::mostraMotivo()
{
    if (!m_motivo) {
        m_motivo = new QLabel(this, Qt::ToolTip);
        m_motivo->setObjectName(QStringLiteral("motivoRecusa"));
        m_motivo->setForegroundRole(QPalette::ToolTipText);
        m_motivo->setBackgroundRole(QPalette::ToolTipBase);
        m_motivo->setAutoFillBackground(true);
        m_motivo->setFrameShape(QFrame::Box);
        m_motivo->setMargin(2);
        connect(this, &QLineEdit::textChanged, m_motivo, &QWidget::hide);
    }
    m_motivo->setText(motivo());
    m_motivo->adjustSize();
    m_motivo->move(mapToGlobal(rect().bottomLeft()));
    m_motivo->show();
}

} // namespace r01::reports
