/*
 * Converts affirmation records to and from stored table rows. fromRow reads each column through a
 * RowReader, falling back to defaults, and splits stored microsecond timestamps into whole
 * milliseconds plus a 0–999 microsecond rest. toMap joins those two parts back into local ISO
 * text, so a record that is read and then written keeps its exact time. copyWith copies the fields
 * and applies the changes, resetting the rest whenever a time is replaced. Equality compares every
 * field, the microsecond rests included.
 */
#include "models/affirmation.h"

#include "models/iso_date_time.h"
#include "models/row_reader.h"

#include <tuple>

namespace brevola {
namespace {

// An absent text becomes a null QVariant, so the column is written as NULL rather than as empty
// text.
QVariant nullable(const std::optional<QString>& text) {
    return text ? QVariant(*text) : QVariant();
}

// Rebuilds microseconds as ms * 1000 + rest: 1700000000123 ms with a rest of 456 gives
// 1700000000123456 µs before formatting.
QVariant nullable(const std::optional<qint64>& msSinceEpoch, int subMsUs) {
    return msSinceEpoch ? QVariant(toLocalIsoUs(*msSinceEpoch * 1000 + subMsUs)) : QVariant();
}

// Milliseconds since the epoch and the microseconds past them.
std::pair<qint64, int> split(qint64 usSinceEpoch) {
    // C++ division rounds toward zero, so negative times are rounded down by hand to keep the rest
    // between 0 and 999. For -1500 µs, -1500 / 1000 is -1 and the remainder -500 is negative, so
    // ms becomes -2 and the rest is -1500 + 2000 = 500.
    const qint64 ms = usSinceEpoch / 1000 - (usSinceEpoch % 1000 < 0 ? 1 : 0);
    return {ms, int(usSinceEpoch - ms * 1000)};
}

void setFrom(const std::optional<qint64>& usSinceEpoch, std::optional<qint64>& ms,
             qint16& subMsUs) {
    // An absent stored time leaves both targets untouched, so they keep their defaults of none and
    // 0.
    if (!usSinceEpoch)
        return;
    const auto [wholeMs, rest] = split(*usSinceEpoch);
    ms = wholeMs;
    // The rest is 0 to 999, so it fits the narrow qint16 field.
    subMsUs = rest;
}

std::optional<QDateTime> dateTimeOf(const std::optional<qint64>& msSinceEpoch) {
    if (!msSinceEpoch)
        return std::nullopt;
    // The microsecond rest is dropped here; it matters only when the time is written back.
    return QDateTime::fromMSecsSinceEpoch(*msSinceEpoch);
}

} // namespace

Affirmation Affirmation::fromMap(const QVariantMap& row) {
    // Reads without shared category texts and without noting odd values.
    return fromRow(MapColumns(row));
}

Affirmation Affirmation::fromRow(const ColumnSource& row, SharedTexts* categories, OddValues* odd) {
    const RowReader read(row, "affirmation", odd);
    AffirmationFields f;
    f.id = read.requiredText("id");
    f.content = read.requiredText("content");
    f.category = read.optionalText("category", categories);
    f.isActive = read.isIntegerOne("is_active");
    f.isCustom = read.isIntegerOne("is_custom");
    // created_at is required, so a missing value makes the reader throw instead of returning a
    // record.
    std::tie(f.createdAtMs, f.createdAtSubMsUs) = split(read.requiredEpochUs("created_at"));
    setFrom(read.optionalEpochUs("last_shown_at"), f.lastShownAtMs, f.lastShownAtSubMsUs);
    // These fallbacks match the defaults in AffirmationFields, so a missing value reads the same
    // as one on a freshly made record.
    f.sortOrder = read.integerOr("sort_order", 0);
    f.repetitionCount = read.integerOr("repetition_count", 0);
    f.easeFactor = read.numberOr("ease_factor", 2.5);
    f.intervalDays = read.integerOr("interval_days", 1);
    setFrom(read.optionalEpochUs("next_review_at"), f.nextReviewAtMs, f.nextReviewAtSubMsUs);
    f.conditioningLevel = read.integerOr("conditioning_level", 0);
    f.implementationIntention = read.optionalText("implementation_intention");
    f.imagePath = read.optionalText("image_path");
    return Affirmation(std::move(f));
}

ColumnValues Affirmation::toMap() const {
    // A list of pairs rather than a map, so the columns come out in table order.
    return {
        {QStringLiteral("id"), f_->id},
        {QStringLiteral("content"), f_->content},
        {QStringLiteral("category"), nullable(f_->category)},
        {QStringLiteral("is_active"), f_->isActive ? 1 : 0},
        {QStringLiteral("is_custom"), f_->isCustom ? 1 : 0},
        {QStringLiteral("created_at"), toLocalIsoUs(f_->createdAtMs * 1000 + f_->createdAtSubMsUs)},
        {QStringLiteral("last_shown_at"), nullable(f_->lastShownAtMs, f_->lastShownAtSubMsUs)},
        {QStringLiteral("sort_order"), f_->sortOrder},
        {QStringLiteral("repetition_count"), f_->repetitionCount},
        {QStringLiteral("ease_factor"), f_->easeFactor},
        {QStringLiteral("interval_days"), f_->intervalDays},
        {QStringLiteral("next_review_at"), nullable(f_->nextReviewAtMs, f_->nextReviewAtSubMsUs)},
        {QStringLiteral("conditioning_level"), f_->conditioningLevel},
        {QStringLiteral("implementation_intention"), nullable(f_->implementationIntention)},
        {QStringLiteral("image_path"), nullable(f_->imagePath)},
    };
}

Affirmation Affirmation::copyWith(const AffirmationChanges& c) const {
    // Works on a copy; the original's shared fields are never changed.
    AffirmationFields f = *f_;
    f.content = c.content.value_or(f.content);
    f.isActive = c.isActive.value_or(f.isActive);
    // A new time carries only whole milliseconds, so its old microsecond rest is reset to 0. A
    // "none" here keeps the old time and rest.
    if (c.lastShownAtMs) {
        f.lastShownAtMs = c.lastShownAtMs;
        f.lastShownAtSubMsUs = 0;
    }
    f.sortOrder = c.sortOrder.value_or(f.sortOrder);
    f.repetitionCount = c.repetitionCount.value_or(f.repetitionCount);
    f.easeFactor = c.easeFactor.value_or(f.easeFactor);
    f.intervalDays = c.intervalDays.value_or(f.intervalDays);
    // Whether the change sets a new time or clears it, the old microsecond rest no longer applies
    // and is reset.
    if (!c.nextReviewAtMs.keeps()) {
        f.nextReviewAtMs = c.nextReviewAtMs.applyTo(f.nextReviewAtMs);
        f.nextReviewAtSubMsUs = 0;
    }
    f.conditioningLevel = c.conditioningLevel.value_or(f.conditioningLevel);
    f.implementationIntention = c.implementationIntention.applyTo(f.implementationIntention);
    f.imagePath = c.imagePath.applyTo(f.imagePath);
    return Affirmation(std::move(f));
}

QDateTime Affirmation::createdAt() const {
    // Only whole milliseconds; the microsecond rest is not part of the QDateTime.
    return QDateTime::fromMSecsSinceEpoch(f_->createdAtMs);
}

std::optional<QDateTime> Affirmation::lastShownAt() const {
    return dateTimeOf(f_->lastShownAtMs);
}

std::optional<QDateTime> Affirmation::nextReviewAt() const {
    return dateTimeOf(f_->nextReviewAtMs);
}

bool Affirmation::operator==(const Affirmation& other) const {
    const AffirmationFields& a = *f_;
    const AffirmationFields& b = *other.f_;
    // The rests are compared too, so two records that differ only in microseconds are unequal.
    return a.id == b.id && a.content == b.content && a.category == b.category &&
           a.isActive == b.isActive && a.isCustom == b.isCustom && a.createdAtMs == b.createdAtMs &&
           a.lastShownAtMs == b.lastShownAtMs && a.sortOrder == b.sortOrder &&
           a.repetitionCount == b.repetitionCount && a.easeFactor == b.easeFactor &&
           a.intervalDays == b.intervalDays && a.nextReviewAtMs == b.nextReviewAtMs &&
           a.conditioningLevel == b.conditioningLevel &&
           a.implementationIntention == b.implementationIntention && a.imagePath == b.imagePath &&
           a.createdAtSubMsUs == b.createdAtSubMsUs &&
           a.lastShownAtSubMsUs == b.lastShownAtSubMsUs &&
           a.nextReviewAtSubMsUs == b.nextReviewAtSubMsUs;
}

} // namespace brevola
