#pragma once

#include <QByteArray>

// The module's life inside its host: what runs when the library is loaded, what
// each connection export does, and the release before unload. The exported C
// functions are thin calls into these.
//
// Every call but load() and unload() first checks that it comes from the thread that
// loaded the module, which is the application object's thread, and otherwise raises
// MisuseError before anything runs. After libExit() the module is released: dbSync()
// starts a new life (the load steps again, then the connection), libExit() does nothing,
// and the others raise MisuseError.
namespace r01::module {

// The largest connection text the module reads: a few lines of settings; anything near
// this size is the wrong text, refused before it is copied or parsed.
constexpr qsizetype kLargestConnectionText = 64 * 1024;

// On the loading thread: field maps, application object, Global_Library, the shared
// forms, the short date pattern. Never throws: a module that cannot load (the host's
// application object lives on another thread, or is not a QApplication) keeps the
// reason and refuses every later call with it. Loading a living module does nothing.
void load();
// The host's NUL-terminated connection text, read no further than the bound: a longer
// text raises r01::Error.
QByteArray connectionText(const char* text);
// Ends any open session, stores server, user, password, "DEFAULT COMPANY" and the role
// settings, then connects: a refused login leaves no session, old or new.
void dbSync(const QByteArray& connectionText);
void setCompany(double company);
// A new report form, shown modally (after the server-clock check) or modeless.
void showReport(bool modal);
// Report forms still open, the shared forms, Global_Library last. The application
// object stays: a module never destroys it while it is mapped.
void libExit();
// Static finalisation at unload: the field maps.
void unload();

} // namespace r01::module
