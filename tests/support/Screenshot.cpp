#include "support/Screenshot.h"

#include <QDir>
#include <QImage>

namespace support {

bool saveScreenshot(const QImage& image, const QString& name)
{
    const QString directory = qEnvironmentVariable("R01_SCREENSHOTS");
    return directory.isEmpty() || image.save(QDir(directory).filePath(name));
}

} // namespace support
