#include "platform/sql/TranslationCache.h"

namespace r01::sql {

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
    const qsizetype characters = text.size() + translation->sql.size() + translation->context.size();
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
