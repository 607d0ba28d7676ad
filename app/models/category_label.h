#pragma once

#include <QString>

#include <optional>

namespace brevola {

// How a category identifier reads on screen: the goal category's name for the twelve known
// identifiers, otherwise the identifier with underscores as spaces and each word
// capitalised ("ai_generated" reads "Ai Generated"). Empty for none.
QString categoryLabel(const std::optional<QString>& categoryId);

} // namespace brevola
