#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace support {

// A word poppler found: its box in points from the page's top-left corner.
struct PdfWord {
    double xMin;
    double yMin;
    double xMax;
    double yMax;
};

// What poppler's tools read in a PDF file. A tool that fails gives empty output and
// leaves its error output in the test log.
class PdfProbe {
public:
    explicit PdfProbe(QString file) : m_file(std::move(file)) {}

    QString info() const;   // pdfinfo
    QString fonts() const;  // pdffonts
    // pdftotext, in reading order: one page (counted from 1), or every page when page is 0.
    QString text(int page = 0) const;
    // The words equal to text on page (counted from 1), read once with pdftotext -bbox.
    std::vector<PdfWord> words(int page, const QString& text) const;

    // Runs a tool and returns its standard output.
    static QString run(const QString& tool, const QStringList& arguments);

private:
    QString m_file;
    mutable QString m_boxes;
};

} // namespace support
