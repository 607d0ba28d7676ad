/*
 * Holds the eight text styles in a compile-time table and hands them out either whole or one at a
 * time by enumeration value. A constant-evaluated check proves that each row's style equals its
 * index, which lets textStyleSpec find a style by casting it to a position.
 */
#include "theme/type_scale.h"

#include <array>

namespace brevola {

namespace {

constexpr std::array<TextStyleSpec, 8> kTypeScale{{
    {TextStyle::HeadlineLarge, "headlineLarge", 30, QFont::Bold, TextColourRole::Main},
    {TextStyle::HeadlineMedium, "headlineMedium", 24, QFont::DemiBold, TextColourRole::Main},
    {TextStyle::HeadlineSmall, "headlineSmall", 20, QFont::DemiBold, TextColourRole::Main},
    {TextStyle::TitleLarge, "titleLarge", 17, QFont::DemiBold, TextColourRole::Main},
    {TextStyle::TitleMedium, "titleMedium", 15, QFont::Medium, TextColourRole::Main},
    {TextStyle::BodyLarge, "bodyLarge", 15, QFont::Normal, TextColourRole::Main},
    {TextStyle::BodyMedium, "bodyMedium", 13, QFont::Normal, TextColourRole::Secondary},
    {TextStyle::BodySmall, "bodySmall", 11, QFont::Normal, TextColourRole::Secondary},
}};

// textStyleSpec indexes the table by the enumeration.
constexpr bool rowsFollowTheEnumeration() {
    // Reordering a row, or adding an enumerator out of step with the table, fails the build here
    // instead of returning the wrong style at run time.
    for (std::size_t i = 0; i < kTypeScale.size(); ++i)
        if (static_cast<std::size_t>(kTypeScale[i].style) != i)
            return false;
    return true;
}
static_assert(rowsFollowTheEnumeration());

} // namespace

std::span<const TextStyleSpec> typeScale() {
    return kTypeScale;
}

const TextStyleSpec& textStyleSpec(TextStyle style) {
    return kTypeScale[static_cast<std::size_t>(style)];
}

} // namespace brevola
