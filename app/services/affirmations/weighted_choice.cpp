/*
 * Draws one affirmation position with weights by review state, optionally favouring a part of the
 * day, without building the weighted list. groupOf puts each active key in a group, groupSizes
 * counts the groups, entryCount turns the counts into the length of the virtual list, and
 * keyAtEntry maps a drawn index back to a key by skipping whole groups, then counting keys of that
 * group in list order. dayPartOfHour and dayPartOfCategory give the parts of the day that keys and
 * callers compare.
 */
#include "services/affirmations/weighted_choice.h"

#include "core/random_source.h"
#include "models/affirmation.h"

#include <array>

namespace brevola {
namespace {

constexpr int kDueWeight = 5;
constexpr int kNeverShownWeight = 3;
constexpr int kSeenWeight = 1;
constexpr double kPreferredShare = 0.7;

// The order matters: the values index kWeights, and keyAtEntry walks the groups in this order.
enum Group { due, neverShown, seen };
constexpr std::array<int, 3> kWeights{kDueWeight, kNeverShownWeight, kSeenWeight};

Group groupOf(const SelectionKey& key, qint64 nowMs) {
    // A key without a review date, or with one before now, is due even when never shown; a review
    // exactly at nowMs is not due.
    if (key.nextReviewMs == SelectionKey::kNoReview || key.nextReviewMs < nowMs)
        return due;
    return key.neverShown ? neverShown : seen;
}

// How many active keys fall in each group: of all, and of those in the preferred part.
struct GroupSizes {
    std::array<qint64, 3> all{};
    std::array<qint64, 3> preferred{};
};

GroupSizes groupSizes(std::span<const SelectionKey> keys, qint64 nowMs,
                      std::optional<DayPart> part) {
    GroupSizes sizes;
    for (const SelectionKey& key : keys) {
        if (!key.active)
            continue;
        const Group group = groupOf(key, nowMs);
        ++sizes.all[group];
        // Comparing with an empty optional never matches, so without a preferred part no key
        // counts as preferred.
        if (key.dayPart == part)
            ++sizes.preferred[group];
    }
    return sizes;
}

qint64 entryCount(const std::array<qint64, 3>& sizes) {
    qint64 entries = 0;
    // qint64 keeps the weighted total from overflowing for very long lists.
    for (int group = due; group <= seen; ++group)
        entries += sizes[group] * kWeights[group];
    return entries;
}

// The key behind entry `entry` of the weighted list made of the keys that pass the filter.
template <typename Filter>
qsizetype keyAtEntry(std::span<const SelectionKey> keys, qint64 nowMs,
                     const std::array<qint64, 3>& sizes, qint64 entry, Filter passes) {
    int group = due;
    // With sizes {2, 1, 3} the list has 10 + 3 + 3 = 16 entries; entry 12 passes the 10 due
    // entries, leaving 2 in neverShown, so wanted = 2 / 3 = 0, the first never-shown key.
    while (entry >= sizes[group] * kWeights[group]) {
        entry -= sizes[group] * kWeights[group];
        ++group;
    }
    qint64 wanted = entry / kWeights[group];
    for (qsizetype i = 0; i < qsizetype(keys.size()); ++i) {
        const SelectionKey& key = keys[i];
        // wanted counts down only on keys in the group that pass the filter, so the N-th such key
        // is returned.
        if (key.active && passes(key) && groupOf(key, nowMs) == group && wanted-- == 0)
            return i;
    }
    // The sizes were counted with the same filter and time as this scan, so the scan finds a key.
    Q_UNREACHABLE();
}

} // namespace

DayPart dayPartOfHour(int hour) {
    if (hour <= 10)
        return DayPart::morning;
    if (hour <= 14)
        return DayPart::midday;
    return DayPart::afternoon;
}

DayPart dayPartOfCategory(const std::optional<QString>& category) {
    // A plain scan: a hash lookup costs more than these twelve short comparisons, and
    // with the lengths known at compile time most of them stop at the length.
    static constexpr std::pair<QLatin1StringView, DayPart> parts[] = {
        {QLatin1StringView("confidence"), DayPart::morning},
        {QLatin1StringView("leadership"), DayPart::morning},
        {QLatin1StringView("purpose"), DayPart::morning},
        {QLatin1StringView("mindset"), DayPart::morning},
        {QLatin1StringView("focus"), DayPart::midday},
        {QLatin1StringView("discipline"), DayPart::midday},
        {QLatin1StringView("creativity"), DayPart::midday},
        {QLatin1StringView("communication"), DayPart::midday},
        {QLatin1StringView("resilience"), DayPart::afternoon},
        {QLatin1StringView("health"), DayPart::afternoon},
        {QLatin1StringView("relationships"), DayPart::afternoon},
        {QLatin1StringView("wealth"), DayPart::afternoon},
    };
    if (!category)
        return DayPart::none;
    for (const auto& [identifier, part] : parts) {
        // Exact, case-sensitive matches only; any other category gives none.
        if (QStringView(*category) == identifier)
            return part;
    }
    return DayPart::none;
}

SelectionKey SelectionKey::of(const Affirmation& affirmation) {
    SelectionKey key;
    if (affirmation.nextReviewAtMs())
        key.nextReviewMs = *affirmation.nextReviewAtMs();
    key.dayPart = dayPartOfCategory(affirmation.category());
    key.active = affirmation.isActive();
    key.neverShown = !affirmation.lastShownAtMs().has_value();
    return key;
}

std::optional<qsizetype> chooseWeighted(std::span<const SelectionKey> keys, qint64 nowMs,
                                        std::optional<DayPart> preferred, RandomSource& random) {
    const GroupSizes sizes = groupSizes(keys, nowMs, preferred);
    const qint64 allEntries = entryCount(sizes.all);
    // Nothing is drawn from random in this case.
    if (allEntries == 0)
        return std::nullopt;

    const qint64 preferredEntries = entryCount(sizes.preferred);
    // nextDouble is called only when the preferred part has entries, so the number of draws
    // depends on the keys.
    if (preferredEntries > 0 && random.nextDouble() < kPreferredShare) {
        // preferredEntries above zero implies preferred holds a value.
        auto inPart = [part = *preferred](const SelectionKey& key) { return key.dayPart == part; };
        return keyAtEntry(keys, nowMs, sizes.preferred,
                          random.nextInt(static_cast<int>(preferredEntries)), inPart);
    }
    auto everyKey = [](const SelectionKey&) { return true; };
    return keyAtEntry(keys, nowMs, sizes.all, random.nextInt(static_cast<int>(allEntries)),
                      everyKey);
}

} // namespace brevola
