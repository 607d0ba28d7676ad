#pragma once

#include <QFont>

#include <span>

namespace brevola {

// The text styles every screen draws with, largest first.
enum class TextStyle {
    HeadlineLarge,
    HeadlineMedium,
    HeadlineSmall,
    TitleLarge,
    TitleMedium,
    BodyLarge,
    BodyMedium,
    BodySmall,
};

// Which of the theme's text colours a style uses.
enum class TextColourRole { Main, Secondary };

struct TextStyleSpec {
    TextStyle style;
    // Value of a label's textStyle property that selects this style in the style sheet.
    const char* name;
    // Logical pixels: the unit in which the design's point sizes are meant on screen.
    int pixelSize;
    QFont::Weight weight;
    TextColourRole colour;
};

// One row per TextStyle, in the enumeration's order.
std::span<const TextStyleSpec> typeScale();
const TextStyleSpec& textStyleSpec(TextStyle style);

} // namespace brevola
