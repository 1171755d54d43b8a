#pragma once

namespace r01::report {

// Paper and margins in thousandths of a millimetre; width and height are those of the
// paper as printed, so a landscape page is wider than high.
struct PageSetup {
    int paperWidth = 210000;
    int paperHeight = 297000;
    bool landscape = false;
    int marginLeft = 6350;
    int marginTop = 6350;
    int marginRight = 6350;
    int marginBottom = 6350;

    int printableWidth() const { return paperWidth - marginLeft - marginRight; }
    bool operator==(const PageSetup&) const = default;

    static PageSetup a4Landscape()
    {
        PageSetup page;
        page.paperWidth = 297000;
        page.paperHeight = 210000;
        page.landscape = true;
        return page;
    }
};

} // namespace r01::report
