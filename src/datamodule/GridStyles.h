#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QString>
#include <optional>

namespace r01 {

// The data module's grid styles, style sheets and image lists. No form of this
// module uses them; they are kept as plain data for the family's forms.
struct GridStyle {
    QString name;
    QColor background;
    std::optional<QColor> textColor;  // unset: the grid's own
    std::optional<QFont> font;        // unset: the grid's own
};

struct GridStyleSheet {
    QString name;
    QString caption;
    bool builtIn = true;
    QString content, evenRows, oddRows, inactiveSelection, selection, footer, groupRows,
        groupByBox, columnHeader, rowIndicator, preview, bandHeader;
};

struct GridStyleRepository {
    QList<GridStyle> styles;  // cxStyle2 ... cxStyle23, then cxStyle1
    GridStyleSheet Default;
    GridStyleSheet Default2;

    static GridStyleRepository standard();
    const GridStyle* style(const QString& name) const;
};

// An image list: pictures of one size drawn transparently.
struct ImageList {
    QString name;
    QList<QImage> pictures;
};

} // namespace r01
