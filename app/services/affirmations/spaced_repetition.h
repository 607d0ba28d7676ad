#pragma once

#include <QDateTime>

namespace brevola {

class Affirmation;

// The review schedule after one more flash: a variant of SM-2 whose answer quality
// comes from the number of repetitions so far.
namespace SpacedRepetition {

// Past level 3 the interval multiplies on every flash, and a list of one affirmation
// flashes many times a day; a century is "not again" and keeps the numbers and dates sane.
constexpr int kMaxIntervalDays = 36500;
// Far more flashes than a lifetime holds; the count stops there instead of overflowing.
constexpr int kMaxRepetitionCount = 1'000'000;
constexpr double kNewEaseFactor = 2.5;
constexpr double kMinEaseFactor = 1.3;
constexpr double kMaxEaseFactor = 3.0;
constexpr int kMaxConditioningLevel = 5;

// 0 for 1-2 repetitions, then 1 from 3, 2 from 8, 3 from 15, 4 from 25, 5 from 40.
int conditioningLevel(int repetitionCount);

// The record with one more repetition: new level, ease factor (kept within 1.3-3.0),
// interval in days and next review date, now plus the interval in 24-hour steps.
Affirmation afterRepetition(const Affirmation& affirmation, const QDateTime& now);

} // namespace SpacedRepetition
} // namespace brevola
