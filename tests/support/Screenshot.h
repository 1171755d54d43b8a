#pragma once

#include <QString>

class QImage;

namespace support {

// Saves a test's screenshot as `name` in the directory R01_SCREENSHOTS names; nothing
// when it is not set. False when the file could not be written.
bool saveScreenshot(const QImage& image, const QString& name);

} // namespace support
