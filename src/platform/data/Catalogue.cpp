#include "platform/data/Catalogue.h"

namespace r01::data {

void Catalogue::addSchema(const QString& name)
{
    m_schemas.append(name.toUpper());
}

void Catalogue::addFunction(const QString& name, int minArgs, int maxArgs, Function body, Caching caching)
{
    const QString key = name.toUpper();
    m_functions.insert(key, FunctionEntry{key, minArgs, maxArgs, std::move(body), caching});
}

void Catalogue::addProcedure(const QString& name, Procedure body)
{
    m_procedures.insert(name.toUpper(), std::move(body));
}

const Catalogue::Procedure* Catalogue::procedure(const QString& name) const
{
    const auto it = m_procedures.constFind(name.toUpper());
    return it == m_procedures.constEnd() ? nullptr : &it.value();
}

} // namespace r01::data
