#pragma once

#include "platform/data/Param.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace r01::data {

// The parameters a statement's text names (":NAME" outside literals, quoted names and
// comments), one per distinct name in order of first use. Names compare without
// regard to case; every occurrence of a name shares one value.
class Params {
public:
    // Re-reads the names from the text; parameters that keep their name keep their value.
    void update(const QString& statementText);

    int count() const { return int(m_params.size()); }
    Param& at(int index) { return *m_params[std::size_t(index)]; }
    const Param& at(int index) const { return *m_params[std::size_t(index)]; }
    Param* find(const QString& name);
    // Raises Error when the statement has no parameter of that name.
    Param& byName(const QString& name);

    // The distinct ":NAME" bind names of an Oracle-dialect text, upper case.
    static QStringList scanNames(const QString& statementText);

private:
    std::vector<std::unique_ptr<Param>> m_params;
};

} // namespace r01::data
