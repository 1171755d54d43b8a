#include "platform/data/Params.h"

#include "platform/core/Error.h"

namespace r01::data {

namespace {

bool isNameStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool isNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

// Index just past a literal or quoted name opened at i by quote (doubled quotes stay inside).
qsizetype skipQuoted(const QString& text, qsizetype i, QChar quote)
{
    for (++i; i < text.size(); ++i) {
        if (text[i] == quote) {
            if (i + 1 < text.size() && text[i + 1] == quote)
                ++i;
            else
                return i + 1;
        }
    }
    return text.size();
}

} // namespace

QStringList Params::scanNames(const QString& text)
{
    QStringList names;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == u'\'' || c == u'"') {
            i = skipQuoted(text, i, c);
        } else if (c == u'-' && i + 1 < text.size() && text[i + 1] == u'-') {
            const qsizetype end = text.indexOf(u'\n', i);
            i = end < 0 ? text.size() : end + 1;
        } else if (c == u'/' && i + 1 < text.size() && text[i + 1] == u'*') {
            const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? text.size() : end + 2;
        } else if (c == u':' && i + 1 < text.size() && isNameStart(text[i + 1])) {
            qsizetype end = i + 2;
            while (end < text.size() && isNamePart(text[end]))
                ++end;
            const QString name = text.mid(i + 1, end - i - 1).toUpper();
            if (!names.contains(name))
                names.append(name);
            i = end;
        } else {
            ++i;
        }
    }
    return names;
}

void Params::update(const QString& statementText)
{
    std::vector<std::unique_ptr<Param>> updated;
    for (const QString& name : scanNames(statementText)) {
        auto it = std::find_if(m_params.begin(), m_params.end(), [&](const auto& p) {
            return p && p->name().compare(name, Qt::CaseInsensitive) == 0;
        });
        updated.push_back(it != m_params.end() ? std::move(*it) : std::make_unique<Param>(name));
    }
    m_params = std::move(updated);
}

Param* Params::find(const QString& name)
{
    for (const auto& param : m_params) {
        if (param->name().compare(name, Qt::CaseInsensitive) == 0)
            return param.get();
    }
    return nullptr;
}

Param& Params::byName(const QString& name)
{
    if (Param* param = find(name))
        return *param;
    throw Error(QStringLiteral("Parameter '%1' not found").arg(name));
}

} // namespace r01::data
