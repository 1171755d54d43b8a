#pragma once

#include <QList>
#include <QStringList>

namespace r01 {
struct RuntimeSettings;
}

namespace r01::module {

// One statement the module can send: a name for people, its lines exactly as sent (joined
// by line breaks) and its bind names.
struct ModuleStatement {
    QString name;
    QStringList lines;
    QStringList binds; // distinct, upper case, in order of first use

    QString text() const { return lines.join(u'\n'); }
};

// What a listing shows in place of the role password.
inline constexpr auto kRolePasswordPlaceholder = "********";

// Every statement the module can send, each from the place that sends it: the session
// set-up (the role statement built from `settings`), the shared routines, the report's
// statements, and the lookup dialogs' wrapping around an example caller statement, as
// opened and as searched. The one list that the statement listing and the statement
// test both read.
QList<ModuleStatement> moduleStatements(const RuntimeSettings& settings);

} // namespace r01::module
