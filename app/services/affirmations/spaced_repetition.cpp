/*
 * Works out an affirmation's next review from its repetition count alone: the count gives a
 * conditioning level, the level's distance from 5 moves the ease factor, and from level 3 on the
 * interval grows by that factor. Inputs are clamped first and the result is a modified copy.
 */
#include "services/affirmations/spaced_repetition.h"

#include "models/affirmation.h"

#include <algorithm>
#include <cmath>

namespace brevola::SpacedRepetition {

// For example 10 repetitions give level 2, and 40 or more give 5.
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
    // The record's numbers are brought into range first, so none of the steps overflows.
    const int previousCount = std::clamp(affirmation.repetitionCount(), 0, kMaxRepetitionCount);
    const int count = std::min(previousCount + 1, kMaxRepetitionCount);
    const int level = conditioningLevel(count);

    const int shortfall = kMaxConditioningLevel - level;
    const double previousEase =
        std::isfinite(affirmation.easeFactor()) ? affirmation.easeFactor() : kNewEaseFactor;
    // At level 0 the change is 0.1 - 5 × 0.18 = -0.8, so 2.5 becomes 1.7; at level 3 it is -0.14;
    // at level 5 it is +0.1.
    const double easeFactor =
        std::clamp(previousEase + (0.1 - shortfall * (0.08 + 0.02 * shortfall)), kMinEaseFactor,
                   kMaxEaseFactor);

    // Levels 1 and 2 keep the previous interval; at 10 days and ease 2.36 a level-3 flash gives
    // round(23.6) = 24 days.
    int intervalDays = std::clamp(affirmation.intervalDays(), 1, kMaxIntervalDays);
    if (previousCount == 0)
        intervalDays = 1;
    else if (previousCount == 1)
        intervalDays = 3;
    else if (level >= 3)
        intervalDays = static_cast<int>(
            std::min(std::round(intervalDays * easeFactor), double(kMaxIntervalDays)));

    // The date adds whole 24-hour days in milliseconds, so it ignores clock changes.
    return affirmation.copyWith({
        .repetitionCount = count,
        .easeFactor = easeFactor,
        .intervalDays = intervalDays,
        .nextReviewAtMs = now.toMSecsSinceEpoch() + qint64(intervalDays) * 24 * 60 * 60 * 1000,
        .conditioningLevel = level,
    });
}

} // namespace brevola::SpacedRepetition
