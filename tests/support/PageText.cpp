#include "support/PageText.h"

namespace support {

std::vector<const Primitive*> textRuns(const Document::Page& page, const QString& text)
{
    std::vector<const Primitive*> found;
    for (const Primitive& p : page) {
        if (p.kind == Primitive::Kind::Text && p.text == text)
            found.push_back(&p);
    }
    return found;
}

const Primitive* findText(const Document::Page& page, const QString& text, int occurrence)
{
    const std::vector<const Primitive*> found = textRuns(page, text);
    return occurrence >= 0 && occurrence < static_cast<int>(found.size()) ? found[occurrence] : nullptr;
}

QStringList textsIn(const Document::Page& page)
{
    QStringList texts;
    for (const Primitive& p : page) {
        if (p.kind == Primitive::Kind::Text)
            texts << p.text;
    }
    return texts;
}

} // namespace support
