#include "platform/sql/SessionContext.h"

namespace r01::sql {

void SessionContext::beginStatement()
{
    const QDateTime t = clock();
    m_now = QDateTime(t.date(), QTime(t.time().hour(), t.time().minute(), t.time().second()));
}

} // namespace r01::sql
