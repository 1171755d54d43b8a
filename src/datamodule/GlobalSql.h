#pragma once

#include <QStringList>

namespace r01 {

// The data module's and the shared routines' statements, held as fixed lines of
// Oracle-dialect text; values travel as bound parameters. The role statement is built
// from the settings (RuntimeSettings::roleStatement).
struct GlobalSql {
    // The session's national-language parameters.
    static QStringList nlsParameters();
    // The session's current company, :empresa.
    static QStringList setEmpresa();
    // The current company's logo.
    static QStringList logotipoEmpresa();
    // The server's clock, as the column "Data".
    static QStringList dataHoraServidor();
    // Deletes the keyed IN-list rows of :Chave.
    static QStringList limpaClausulaIn();
};

} // namespace r01
