#include "services/affirmations/spaced_repetition.h"

#include "models/affirmation.h"

#include <algorithm>
#include <cmath>

namespace brevola::SpacedRepetition {
namespace {

// Past level 3 the interval multiplies on every flash, and a list of one affirmation
// flashes many times a day; a century is "not again" and keeps the numbers and dates sane.
constexpr double kMaxIntervalDays = 36500;

} // namespace

int conditioningLevel(int repetitionCount) {
    if (repetitionCount >= 40)
        return 5;
    if (repetitionCount >= 25)
        return 4;
    if (repetitionCount >= 15)
        return 3;
    if (repetitionCount >= 8)
        return 2;
    if (repetitionCount >= 3)
        return 1;
    return 0;
}

Affirmation afterRepetition(const Affirmation& affirmation, const QDateTime& now) {
    const int previousCount = affirmation.repetitionCount();
    const int count = previousCount + 1;
    const int level = conditioningLevel(count);

    const int shortfall = 5 - level;
    const double easeFactor = std::clamp(
        affirmation.easeFactor() + (0.1 - shortfall * (0.08 + 0.02 * shortfall)), 1.3, 3.0);

    int intervalDays = affirmation.intervalDays();
    if (previousCount == 0)
        intervalDays = 1;
    else if (previousCount == 1)
        intervalDays = 3;
    else if (level >= 3)
        intervalDays =
            static_cast<int>(std::min(std::round(intervalDays * easeFactor), kMaxIntervalDays));

    return affirmation.copyWith({
        .repetitionCount = count,
        .easeFactor = easeFactor,
        .intervalDays = intervalDays,
        .nextReviewAtMs = now.toMSecsSinceEpoch() + qint64(intervalDays) * 24 * 60 * 60 * 1000,
        .conditioningLevel = level,
    });
}

} // namespace brevola::SpacedRepetition
