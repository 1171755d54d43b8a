#pragma once

#include <QByteArray>

// The module's life inside its host: what runs when the library is loaded, what
// each connection export does, and the release before unload. The exported C
// functions are thin calls into these.
namespace r01::module {

// Field maps, application object, Global_Library, the shared forms, the short date pattern.
void load();
// Stores server, user, password, "DEFAULT COMPANY" and the role settings, then connects.
void dbSync(const QByteArray& connectionText);
void setCompany(double company);
// A new report form, shown modally (after the server-clock check) or modeless.
void showReport(bool modal);
// Report forms still open, the shared forms, Global_Library last; then the module's own
// application object.
void libExit();
// Static finalisation at unload: the field maps.
void unload();

} // namespace r01::module
