#pragma once

#include "platform/sql/Translation.h"

#include <QHash>
#include <QString>
#include <list>
#include <memory>

namespace r01::sql {

// Translations by their original text, the least recently used dropped first once
// there are more than maxEntries or they hold more than maxCharacters (texts, result
// columns, binds and calls all counted), so a program sending ever new statements
// cannot make the cache grow without end. A translation larger than maxCharacters by
// itself is not kept. Not thread-safe.
class TranslationCache {
public:
    TranslationCache(int maxEntries, qsizetype maxCharacters);

    std::shared_ptr<const Translation> find(const QString& text);
    void insert(const QString& text, std::shared_ptr<const Translation> translation);
    int size() const { return int(m_entries.size()); }

private:
    struct Entry {
        QString text;
        std::shared_ptr<const Translation> translation;
        qsizetype characters;
    };
    using Entries = std::list<Entry>;  // most recently used first

    int m_maxEntries;
    qsizetype m_maxCharacters;
    qsizetype m_characters = 0;
    Entries m_entries;
    QHash<QString, Entries::iterator> m_index;
};

} // namespace r01::sql
