#include "support/ModalDialog.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

namespace support {

void whileOpen(QWidget* window, std::function<void()> act, LeftOpen leftOpen)
{
    QTimer::singleShot(0, window, [window, act = std::move(act), leftOpen] {
        if (!QTest::qWaitForWindowExposed(window))
            QTest::qFail("the window did not show", __FILE__, __LINE__);
        window->activateWindow();
        QApplication::setActiveWindow(window);
        act();
        if (!window->isVisible())
            return;
        if (leftOpen == LeftOpen::Fails)
            QTest::qFail("the window was left open", __FILE__, __LINE__);
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->close();
    });
}

void whenModal(std::function<void(QWidget*)> act, QWidget* except)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act), except = QPointer<QWidget>(except)] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || window == except || !window->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(window);
    });
    timer->start();
}

ModalAnswerer::ModalAnswerer(const char* answer, std::function<bool(QWidget*)> which)
{
    QObject::connect(&m_timer, &QTimer::timeout, [this, answer, which = std::move(which)] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || (which && !which(window)))
            return;
        ++shown;
        QMetaObject::invokeMethod(window, answer);
    });
    m_timer.start(20);
}

} // namespace support
