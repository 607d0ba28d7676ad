#include "services/storage/stored_affirmation_limits.h"

#include "models/affirmation.h"
#include "services/affirmations/spaced_repetition.h"

#include <algorithm>
#include <cmath>

namespace brevola {

Affirmation withinStoredLimits(Affirmation stored) {
    namespace Limits = SpacedRepetition;
    const int count = std::clamp(stored.repetitionCount(), 0, Limits::kMaxRepetitionCount);
    const double ease =
        std::isfinite(stored.easeFactor())
            ? std::clamp(stored.easeFactor(), Limits::kMinEaseFactor, Limits::kMaxEaseFactor)
            : Limits::kNewEaseFactor;
    const int interval = std::clamp(stored.intervalDays(), 1, Limits::kMaxIntervalDays);
    const int level = std::clamp(stored.conditioningLevel(), 0, Limits::kMaxConditioningLevel);
    if (count == stored.repetitionCount() && ease == stored.easeFactor() &&
        interval == stored.intervalDays() && level == stored.conditioningLevel())
        return stored;
    return stored.copyWith({.repetitionCount = count,
                            .easeFactor = ease,
                            .intervalDays = interval,
                            .conditioningLevel = level});
}

} // namespace brevola
