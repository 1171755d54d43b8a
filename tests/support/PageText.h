#pragma once

#include "platform/report/Document.h"

#include <QStringList>
#include <vector>

// Finding text runs on a page of a display list.
namespace support {

using r01::report::Document;
using r01::report::Primitive;

// Every text run of the page whose text is exactly text, in drawing order.
std::vector<const Primitive*> textRuns(const Document::Page& page, const QString& text);
// The occurrence-th such run (counted from 0), or null.
const Primitive* findText(const Document::Page& page, const QString& text, int occurrence = 0);
// The texts of all runs of the page, in drawing order.
QStringList textsIn(const Document::Page& page);

} // namespace support
