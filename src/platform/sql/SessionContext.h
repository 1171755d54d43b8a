#pragma once

#include <QChar>
#include <QDateTime>
#include <QString>

namespace r01::sql {

// What the Oracle built-ins read from the database session they run in.
// One per connection; the embedded driver owns it and outlives the SQLite handle.
class SessionContext {
public:
    QString user;                   // USER: the session's user name, upper case
    QChar decimalSeparator = u'.';  // NLS decimal character used by TO_CHAR of numbers

    // SYSDATE is the server's clock (r01::Clock::server), read once per statement: the
    // driver calls this before running one.
    void beginStatement();
    // The statement's server time, to the second.
    QDateTime now() const { return m_now; }

private:
    QDateTime m_now;
};

} // namespace r01::sql
