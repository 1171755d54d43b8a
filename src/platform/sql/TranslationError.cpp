#include "platform/sql/TranslationError.h"

#include <algorithm>

namespace r01::sql {

namespace {

// Characters of the line shown on each side of the place: a statement may be one line
// of a megabyte, which no message should echo whole.
constexpr qsizetype kShownAround = 60;
const QString kCut = QStringLiteral("...");

// The part of the statement's line L around column C, and a caret under C; tabs are
// repeated so the caret lines up whatever the tab width.
QString snippetAt(const QString& statement, int line, int column)
{
    qsizetype start = 0;
    for (int l = 1; l < line && start >= 0; ++l) {
        start = statement.indexOf(u'\n', start);
        if (start >= 0)
            ++start;
    }
    QString source;
    if (line >= 1 && start >= 0) {
        const qsizetype end = statement.indexOf(u'\n', start);
        source = statement.mid(start, end < 0 ? -1 : end - start);
        if (source.endsWith(u'\r'))
            source.chop(1);
    }
    const qsizetype at = std::max(column - 1, 0);
    const qsizetype from = std::max<qsizetype>(at - kShownAround, 0);
    const qsizetype to = std::min(at + kShownAround, source.size());
    QString shown = from > 0 ? kCut : QString();
    shown += source.mid(from, std::max<qsizetype>(to - from, 0));
    if (to < source.size())
        shown += kCut;
    QString caret(from > 0 ? kCut.size() : 0, u' ');
    for (qsizetype i = from; i < at; ++i)
        caret.append(i < source.size() && source.at(i) == u'\t' ? u'\t' : u' ');
    return shown + u'\n' + caret + u'^';
}

QString messageFor(int oraCode, const QString& description, int line, int column, const QString& snippet)
{
    return DatabaseError::oracleText(oraCode, description)
           + QStringLiteral(" at line %1, column %2\n%3").arg(line).arg(column).arg(snippet);
}

} // namespace

TranslationError::TranslationError(Category category, int oraCode, const QString& description,
                                   const QString& statement, int line, int column)
    : TranslationError(category, oraCode, description, statement, line, column, snippetAt(statement, line, column))
{
}

TranslationError::TranslationError(Category category, int oraCode, const QString& description,
                                   const QString& statement, int line, int column, const QString& snippet)
    : DatabaseError(category, CodeKind::Oracle, oraCode, messageFor(oraCode, description, line, column, snippet),
                    statement),
      m_line(line), m_column(column), m_snippet(snippet)
{
}

} // namespace r01::sql
