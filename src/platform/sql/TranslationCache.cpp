#include "platform/sql/TranslationCache.h"

namespace r01::sql {

namespace {

// The characters a translation holds, every list it keeps included (a list element
// counts one more, so that no list of empty parts weighs nothing).
qsizetype weight(const Translation& t)
{
    qsizetype characters = t.sql.size() + t.context.size() + t.role.size() + t.password.size();
    for (const QString& name : t.bindNames)
        characters += name.size() + 1;
    for (const ResultColumn& column : t.columns)
        characters += column.name.size() + column.bindName.size() + 1;
    for (const ProcedureCall& call : t.calls) {
        characters += call.name.size() + 1;
        for (const CallArgument& argument : call.arguments)
            characters += argument.bindName.size() + argument.value.toString().size() + 1;
    }
    return characters;
}

} // namespace

TranslationCache::TranslationCache(int maxEntries, qsizetype maxCharacters)
    : m_maxEntries(maxEntries), m_maxCharacters(maxCharacters)
{
}

std::shared_ptr<const Translation> TranslationCache::find(const QString& text)
{
    const auto found = m_index.constFind(text);
    if (found == m_index.constEnd())
        return nullptr;
    m_entries.splice(m_entries.begin(), m_entries, found.value());
    return m_entries.front().translation;
}

void TranslationCache::insert(const QString& text, std::shared_ptr<const Translation> translation)
{
    const qsizetype characters = text.size() + weight(*translation);
    if (characters > m_maxCharacters || m_index.contains(text))
        return;
    m_entries.push_front(Entry{text, std::move(translation), characters});
    m_index.insert(text, m_entries.begin());
    m_characters += characters;
    while (int(m_entries.size()) > m_maxEntries || m_characters > m_maxCharacters) {
        const Entry& oldest = m_entries.back();
        m_characters -= oldest.characters;
        m_index.remove(oldest.text);
        m_entries.pop_back();
    }
}

} // namespace r01::sql
