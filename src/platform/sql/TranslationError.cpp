#include "platform/sql/TranslationError.h"

#include <QStringList>

namespace r01::sql {

namespace {

// The statement's line L and a caret under column C; tabs are repeated so the caret
// lines up whatever the tab width.
QString snippetAt(const QString& statement, int line, int column)
{
    const QStringList lines = statement.split(u'\n');
    const QString source = (line >= 1 && line <= lines.size()) ? QString(lines.at(line - 1)).remove(u'\r') : QString();
    QString caret;
    for (int i = 0; i < column - 1; ++i)
        caret.append(i < source.size() && source.at(i) == u'\t' ? u'\t' : u' ');
    return source + u'\n' + caret + u'^';
}

QString messageFor(int oraCode, const QString& description, int line, int column, const QString& snippet)
{
    return DatabaseError::oracleText(oraCode, description)
           + QStringLiteral(" at line %1, column %2\n%3").arg(line).arg(column).arg(snippet);
}

} // namespace

TranslationError::TranslationError(Category category, int oraCode, const QString& description,
                                   const QString& statement, int line, int column)
    : DatabaseError(category, CodeKind::Oracle, oraCode,
                    messageFor(oraCode, description, line, column, snippetAt(statement, line, column)), statement),
      m_line(line), m_column(column), m_snippet(snippetAt(statement, line, column))
{
}

} // namespace r01::sql
