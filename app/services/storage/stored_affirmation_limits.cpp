#include "services/storage/stored_affirmation_limits.h"

#include "models/affirmation.h"
#include "models/row_reader.h"
#include "services/affirmations/spaced_repetition.h"

#include <algorithm>
#include <cmath>

namespace brevola {

Affirmation withinStoredLimits(Affirmation stored, OddValues& odd) {
    namespace Limits = SpacedRepetition;
    const int count = std::clamp(stored.repetitionCount(), 0, Limits::kMaxRepetitionCount);
    const double ease =
        std::isfinite(stored.easeFactor())
            ? std::clamp(stored.easeFactor(), Limits::kMinEaseFactor, Limits::kMaxEaseFactor)
            : Limits::kNewEaseFactor;
    const int interval = std::clamp(stored.intervalDays(), 1, Limits::kMaxIntervalDays);
    const int level = std::clamp(stored.conditioningLevel(), 0, Limits::kMaxConditioningLevel);
    const struct {
        bool changed;
        const char* column;
    } columns[] = {{count != stored.repetitionCount(), "repetition_count"},
                   {!(ease == stored.easeFactor()), "ease_factor"},
                   {interval != stored.intervalDays(), "interval_days"},
                   {level != stored.conditioningLevel(), "conditioning_level"}};
    bool anyChanged = false;
    for (const auto& column : columns) {
        if (column.changed)
            odd.note(column.column);
        anyChanged = anyChanged || column.changed;
    }
    if (!anyChanged)
        return stored;
    return stored.copyWith({.repetitionCount = count,
                            .easeFactor = ease,
                            .intervalDays = interval,
                            .conditioningLevel = level});
}

} // namespace brevola
