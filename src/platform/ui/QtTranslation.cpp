#include "platform/ui/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <utility>

namespace r01::ui {

namespace {

QPointer<QTranslator> g_installed;
bool g_missingLogged = false;

// A text of Qt's that every translation of Qt's strings carries: the button of every
// cancellable dialog.
bool qtTextsTranslated()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel");
}

} // namespace

void QtTranslation::install()
{
    installFrom(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void QtTranslation::installFrom(const QString& directory)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || g_installed || qtTextsTranslated())
        return;
    auto* translator = new QTranslator(application);
    if (!translator->load(QStringLiteral("qtbase_pt_BR"), directory)) {
        delete translator;
        if (!std::exchange(g_missingLogged, true))
            qWarning("r01: Qt's Brazilian Portuguese texts (qtbase_pt_BR.qm) not found in %s; Qt's own texts "
                     "stay in English",
                     qUtf8Printable(directory));
        return;
    }
    QCoreApplication::installTranslator(translator);
    g_installed = translator;
}

void QtTranslation::remove()
{
    if (!g_installed)
        return;
    QCoreApplication::removeTranslator(g_installed);
    delete g_installed.data();
}

} // namespace r01::ui
