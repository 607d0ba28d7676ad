#pragma once

#include <QString>

#include <optional>

namespace brevola {

// The sentence the first-run screen flashes when the user ticks a focus area, by the goal
// category's identifier; none for an identifier without one.
std::optional<QString> focusAreaSample(const QString& categoryId);

} // namespace brevola
