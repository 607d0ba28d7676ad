#pragma once

#include "models/affirmation.h"

#include <QDateTime>
#include <QList>

#include <optional>

namespace brevola {

// The affirmation of the day among the active ones of the list: whole days since 1 January
// 2020 (local midnight), modulo their number. It stays all day and moves on each day; none
// when nothing is active. The list is walked in place: on a long one, a copy of the active
// records would cost more than the choice.
std::optional<Affirmation> todaysAffirmation(const QList<Affirmation>& affirmations,
                                             const QDateTime& now);

} // namespace brevola
