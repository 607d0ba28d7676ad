#include "theme/category_palette.h"

#include <QLatin1StringView>

#include <algorithm>
#include <array>

namespace brevola {

namespace {

struct CategoryRow {
    QLatin1StringView id;
    QRgb dot;
    QRgb gradientStart;
    QRgb gradientEnd;
};

constexpr std::array<CategoryRow, 12> kRows{{
    {QLatin1StringView("confidence"), 0xE0785A, 0xE0785A, 0xE8A25F},
    {QLatin1StringView("leadership"), 0xCB6D8F, 0xD2708A, 0xE39B72},
    {QLatin1StringView("focus"), 0x6E8FC5, 0xC77E86, 0xE0A36A},
    {QLatin1StringView("discipline"), 0x5E9E93, 0xC88A5E, 0xE0AE72},
    {QLatin1StringView("wealth"), 0xD4A24E, 0xD49E56, 0xE6C078},
    {QLatin1StringView("resilience"), 0xC77A45, 0xCB7E5A, 0xE0A468},
    {QLatin1StringView("communication"), 0x7E86C8, 0xC67C9A, 0xE3A277},
    {QLatin1StringView("mindset"), 0x7FA76E, 0xC68A6E, 0xE0B07E},
    {QLatin1StringView("health"), 0x6FB59A, 0xCE8E76, 0xE8B489},
    {QLatin1StringView("relationships"), 0xE0918A, 0xDE8E86, 0xE8B58E},
    {QLatin1StringView("creativity"), 0xA588C8, 0xC081A0, 0xE0A487},
    {QLatin1StringView("purpose"), 0xB06E9E, 0xC67C92, 0xE0A47E},
}};

CategoryStyle styleOf(QRgb dot, QRgb gradientStart, QRgb gradientEnd) {
    return CategoryStyle{QColor(dot), QColor(gradientStart), QColor(gradientEnd)};
}

} // namespace

CategoryStyle CategoryPalette::defaultStyle() {
    return styleOf(0xE8825F, 0xE0785A, 0xE8A25F);
}

CategoryStyle CategoryPalette::of(const std::optional<QString>& categoryId) {
    if (!categoryId)
        return defaultStyle();
    const auto row = std::find_if(kRows.begin(), kRows.end(), [&](const CategoryRow& candidate) {
        return candidate.id == *categoryId;
    });
    return row == kRows.end() ? defaultStyle()
                              : styleOf(row->dot, row->gradientStart, row->gradientEnd);
}

QColor CategoryPalette::dotFor(const std::optional<QString>& categoryId) {
    return of(categoryId).dot;
}

} // namespace brevola
