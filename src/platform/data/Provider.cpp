#include "platform/data/Provider.h"

#include "platform/data/Query.h"

namespace r01::data {

Provider::Result Provider::fetchAll()
{
    m_query.close();
    m_query.open();
    Result result{m_query.fieldDefs(), m_query.rows()};
    m_query.close();
    return result;
}

} // namespace r01::data
