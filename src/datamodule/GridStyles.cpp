#include "datamodule/GridStyles.h"

namespace r01 {

namespace {

// Colours are stored low byte red, middle green, high blue.
QColor stored(unsigned value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

enum class Face { Verdana, Tahoma, TahomaBold, Unset };

std::optional<QFont> font(Face face)
{
    switch (face) {
    case Face::Verdana: {
        QFont f(QStringLiteral("Verdana"));
        f.setPixelSize(11);
        return f;
    }
    case Face::Tahoma:
    case Face::TahomaBold: {
        QFont f(QStringLiteral("Tahoma"));
        f.setPixelSize(13);
        f.setBold(face == Face::TahomaBold);
        return f;
    }
    case Face::Unset:
        break;
    }
    return std::nullopt;
}

constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kBlack = 0x000000;
constexpr unsigned kGrey = 0x808080;
constexpr long kUnset = -1;

struct StyleRow {
    const char* name;
    unsigned background;
    long text;
    Face face;
};

constexpr StyleRow kStyles[] = {
    {"cxStyle2", kWhite, kBlack, Face::Verdana},
    {"cxStyle3", 15593713, kBlack, Face::Verdana},
    {"cxStyle4", kWhite, kBlack, Face::Verdana},
    {"cxStyle5", 13160660, kBlack, Face::Verdana},
    {"cxStyle6", kGrey, 13160660, Face::Verdana},
    {"cxStyle7", 10841658, kWhite, Face::Verdana},
    {"cxStyle8", 12377822, kUnset, Face::Verdana},
    {"cxStyle9", 6956042, kWhite, Face::Verdana},
    {"cxStyle10", 13160660, kBlack, Face::Verdana},
    {"cxStyle11", kWhite, 6956042, Face::Verdana},
    {"cxStyle12", 6956042, kWhite, Face::Verdana},
    {"cxStyle13", 13160660, kBlack, Face::Tahoma},
    {"cxStyle14", kWhite, kBlack, Face::Tahoma},
    {"cxStyle15", 13160660, kBlack, Face::Unset},
    {"cxStyle16", kWhite, kBlack, Face::Unset},
    {"cxStyle17", 13160660, kBlack, Face::Tahoma},
    {"cxStyle18", kGrey, 13160660, Face::Tahoma},
    {"cxStyle19", 10841658, kWhite, Face::TahomaBold},
    {"cxStyle20", 13160660, kBlack, Face::TahomaBold},
    {"cxStyle21", 6956042, kWhite, Face::Tahoma},
    {"cxStyle22", 13160660, kBlack, Face::TahomaBold},
    {"cxStyle23", kWhite, 6956042, Face::Tahoma},
    {"cxStyle1", 6956042, kWhite, Face::Tahoma},
};

GridStyleSheet sheet(const char* name)
{
    GridStyleSheet s;
    s.name = QLatin1String(name);
    s.caption = QStringLiteral("Windows Standard");
    s.content = QStringLiteral("cxStyle2");
    s.evenRows = QStringLiteral("cxStyle3");
    s.oddRows = QStringLiteral("cxStyle4");
    s.inactiveSelection = QStringLiteral("cxStyle9");
    s.selection = QStringLiteral("cxStyle12");
    s.footer = QStringLiteral("cxStyle5");
    s.groupRows = QStringLiteral("cxStyle6");
    s.groupByBox = QStringLiteral("cxStyle7");
    s.columnHeader = QStringLiteral("cxStyle8");
    s.rowIndicator = QStringLiteral("cxStyle10");
    s.preview = QStringLiteral("cxStyle11");
    return s;
}

} // namespace

GridStyleRepository GridStyleRepository::standard()
{
    GridStyleRepository repo;
    for (const StyleRow& row : kStyles) {
        GridStyle style{QLatin1String(row.name), stored(row.background), std::nullopt, font(row.face)};
        if (row.text != kUnset)
            style.textColor = stored(unsigned(row.text));
        repo.styles.append(style);
    }
    repo.Default = sheet("Default");
    repo.Default2 = sheet("Default2");
    repo.Default2.bandHeader = QStringLiteral("cxStyle13");
    return repo;
}

const GridStyle* GridStyleRepository::style(const QString& name) const
{
    for (const GridStyle& s : styles)
        if (s.name == name)
            return &s;
    return nullptr;
}

} // namespace r01
