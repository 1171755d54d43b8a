#pragma once

#include <QString>

namespace r01::ui {

// Qt's own texts (the print dialog, message-box buttons, edit boxes' context menus) in
// Brazilian Portuguese, as every word of the module's own is. The module's screens install
// it as they first open, so a host's work without screens keeps Qt's texts as they were.
class QtTranslation {
public:
    // Installs Qt's qtbase_pt_BR translation from Qt's translations directory on the
    // application object, once, unless a translator already translates Qt's texts: a host
    // that chose a language keeps it. A missing or unreadable file leaves Qt's English and is
    // logged once per process.
    static void install();
    // The same from another directory (tests).
    static void installFrom(const QString& directory);
    // Removes and destroys the translator install() put on the application, if any.
    static void remove();
};

} // namespace r01::ui
