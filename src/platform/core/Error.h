#pragma once

#include <QString>
#include <stdexcept>

// The error types cross the module's boundary as exceptions, so a host must see
// their type information even though every other symbol of the module is hidden.
#define R01_VISIBLE __attribute__((visibility("default")))

namespace r01 {

// Root of every failure the module raises; what() is the text shown to the user.
class R01_VISIBLE Error : public std::runtime_error {
public:
    explicit Error(const QString& message);
    QString text() const { return QString::fromUtf8(what()); }
};

// A failure reported by a database engine, the SQL translator or a server object.
// Every one is built by the factories below, the only place its text is composed.
// The statement is kept as context for diagnostics; it never holds a password
// (callers pass text with its secrets hidden).
class R01_VISIBLE DatabaseError : public Error {
public:
    enum class Category {
        Connection,      // cannot reach or open the database
        Authentication,  // login or role refused
        Syntax,          // the statement cannot be parsed or translated
        UnknownObject,   // table, column, function or procedure does not exist
        Data,            // a value cannot be converted or violates a rule
        Server,          // raised by a server object while running
        Internal,        // anything else the engine reports
    };
    // What code() numbers.
    enum class CodeKind {
        None,    // a failure of the platform itself: no number
        Oracle,  // an Oracle error number: 904 for ORA-00904
        Engine,  // the embedded engine's result code
    };

    // An error as Oracle raises it: "ORA-NNNNN: description".
    static DatabaseError oracle(Category category, int number, const QString& description,
                                const QString& statement = {});
    // An error an Oracle server reported through its driver, in the driver's words;
    // number 0 when the driver gave none.
    static DatabaseError server(Category category, int number, const QString& text,
                                const QString& statement = {});
    // A failure of the embedded engine: its result code and message.
    static DatabaseError engine(Category category, int resultCode, const QString& message,
                                const QString& statement = {});
    // A failure the platform finds itself, with no number.
    static DatabaseError platform(Category category, const QString& message, const QString& statement = {});

    // The text of Oracle error number: "ORA-00904: description".
    static QString oracleText(int number, const QString& description);

    Category category() const { return m_category; }
    CodeKind codeKind() const { return m_codeKind; }
    int code() const { return m_code; }  // 0 for CodeKind::None
    QString message() const { return m_message; }
    QString statement() const { return m_statement; }

protected:
    DatabaseError(Category category, CodeKind codeKind, int code, const QString& message,
                  const QString& statement);

private:
    Category m_category;
    CodeKind m_codeKind;
    int m_code;
    QString m_message;
    QString m_statement;
};

// A value cannot be read as the requested type.
class R01_VISIBLE ConversionError : public Error {
public:
    using Error::Error;
};

// A setting the host supplies (a line of its connection text, or the environment) is
// missing or unusable: the host's configuration must change, not the database.
class R01_VISIBLE SettingsError : public Error {
public:
    using Error::Error;
};

// A field name that the result does not have.
class R01_VISIBLE FieldNotFound : public Error {
public:
    explicit FieldNotFound(const QString& fieldName);
};

// Ends the current command without any message; the UI handler guard swallows it.
class R01_VISIBLE Abort : public Error {
public:
    Abort();
};

} // namespace r01
