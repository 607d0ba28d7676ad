#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <limits>
#include <optional>
#include <span>

namespace brevola {

class Affirmation;
class RandomSource;

// The parts of the day the smart schedule knows, each with the categories it prefers.
enum class DayPart : std::int8_t { none = -1, morning, midday, afternoon };

// 0-10 morning, 11-14 midday, 15-23 afternoon.
DayPart dayPartOfHour(int hour);
// The part of the day whose set holds the category; none for other or no categories.
DayPart dayPartOfCategory(const std::optional<QString>& category);

// What the weighted choice needs of one affirmation, worked out once when the record
// enters the list rather than on every draw.
struct SelectionKey {
    static constexpr qint64 kNoReview = std::numeric_limits<qint64>::min();

    // The instant of the next review, in milliseconds since the epoch: in the hour that
    // repeats when the clocks go back, wall-clock times would order it wrongly.
    qint64 nextReviewMs = kNoReview;
    DayPart dayPart = DayPart::none;
    bool active = false;
    bool neverShown = false;

    static SelectionKey of(const Affirmation& affirmation);
};

// Picks a position among the active keys as a draw from this weighted list would:
// each due key (no review date, or one before now; both milliseconds since the epoch) five times,
// then each never-shown key that is not due three times, then every other active key once, all in
// list order. With a preferred part of the day, the entries of that part are drawn from instead
// when a first draw in [0, 1) is below 0.7. The list itself is never built. None when no key is
// active, and then nothing is drawn.
std::optional<qsizetype> chooseWeighted(std::span<const SelectionKey> keys, qint64 nowMs,
                                        std::optional<DayPart> preferred, RandomSource& random);

} // namespace brevola
