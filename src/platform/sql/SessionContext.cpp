#include "platform/sql/SessionContext.h"

#include "platform/core/Clock.h"

namespace r01::sql {

void SessionContext::beginStatement()
{
    const QDateTime t = Clock::server();
    m_now = QDateTime(t.date(), QTime(t.time().hour(), t.time().minute(), t.time().second()));
}

} // namespace r01::sql
