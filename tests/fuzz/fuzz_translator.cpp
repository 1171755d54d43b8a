// The Oracle-dialect translator on any text: it translates or raises a TranslationError,
// nothing else; and what it prints is SQL that SQLite can parse.
#include "platform/sql/TranslationError.h"
#include "platform/sql/Translator.h"

#include <cstdint>
#include <cstdlib>
#include <sqlite3.h>

using namespace r01;

namespace {

// Syntax only: the tables and the ORA_* functions do not exist here, and SQLite
// reports syntax before names.
bool sqliteParses(const QString& sql)
{
    static sqlite3* db = [] {
        sqlite3* opened = nullptr;
        sqlite3_open(":memory:", &opened);
        return opened;
    }();
    sqlite3_stmt* statement = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &statement, nullptr);
    sqlite3_finalize(statement);
    if (rc == SQLITE_OK)
        return true;
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    return !message.contains(QLatin1String("syntax error")) && !message.contains(QLatin1String("unrecognized token"))
           && !message.contains(QLatin1String("incomplete input"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const auto translation = sql::Translator::translate(text);
        if (!translation->sql.isEmpty() && !sqliteParses(translation->sql)) {
            std::fprintf(stderr, "SQLite cannot parse the translation:\n%s\n", qPrintable(translation->sql));
            std::abort();
        }
    } catch (const sql::TranslationError&) {
    }
    return 0;
}
