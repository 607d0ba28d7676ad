#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace brevola {

// A goal category's colours: a dot for lists and a two-colour gradient, first to last.
struct CategoryStyle {
    QColor dot;
    QColor gradientStart;
    QColor gradientEnd;

    friend bool operator==(const CategoryStyle&, const CategoryStyle&) = default;
};

// Colours per category identifier; unknown, empty and missing identifiers share the
// accent-coloured default.
class CategoryPalette {
public:
    static CategoryStyle of(const std::optional<QString>& categoryId);
    static QColor dotFor(const std::optional<QString>& categoryId);
    static CategoryStyle defaultStyle();
};

} // namespace brevola
