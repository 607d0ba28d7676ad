#pragma once

#include "models/affirmation.h"

#include <QDateTime>
#include <QList>

#include <optional>

namespace brevola {

// The affirmation of the day among the active ones: whole days since 1 January 2020
// (local midnight), modulo their number. It stays all day and moves on each day; none
// when nothing is active.
std::optional<Affirmation> todaysAffirmation(const QList<Affirmation>& active,
                                             const QDateTime& now);

} // namespace brevola
