#pragma once

#include "models/replace.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <stdexcept>

namespace brevola {

class ColumnSource;
class OddValues;
class SharedTexts;

// Every field of an affirmation, with the values a freshly made one gets. Date-times are
// milliseconds since the epoch: a long list is read without a date object per value, and
// the local offset is applied only where a time is shown or written.
struct AffirmationFields {
    QString id{};
    QString content{};
    std::optional<QString> category{};
    bool isActive = true;
    bool isCustom = false;
    qint64 createdAtMs = 0;
    std::optional<qint64> lastShownAtMs{};
    int sortOrder = 0;
    int repetitionCount = 0;
    double easeFactor = 2.5;
    int intervalDays = 1;
    std::optional<qint64> nextReviewAtMs{};
    int conditioningLevel = 0;
    std::optional<QString> implementationIntention{};
    std::optional<QString> imagePath{};
    // The microseconds past the millisecond (0 to 999) of the date-times as they were
    // stored, so that a stored time is written back exactly as it was read. Narrow: a list
    // may hold hundreds of thousands of records.
    qint16 createdAtSubMsUs = 0;
    qint16 lastShownAtSubMsUs = 0;
    qint16 nextReviewAtSubMsUs = 0;
};

// What copyWith may change. Unset fields keep their value; for the plain optionals a
// "none" also keeps the value (so lastShownAtMs moves forward but is never cleared),
// while the Replace fields can be cleared.
struct AffirmationChanges {
    std::optional<QString> content{};
    std::optional<bool> isActive{};
    std::optional<qint64> lastShownAtMs{};
    std::optional<int> sortOrder{};
    std::optional<int> repetitionCount{};
    std::optional<double> easeFactor{};
    std::optional<int> intervalDays{};
    Replace<qint64> nextReviewAtMs{};
    std::optional<int> conditioningLevel{};
    Replace<QString> implementationIntention{};
    Replace<QString> imagePath{};
};

// A row of the affirmations table as column name and value, in column order.
using ColumnValues = QList<QPair<QString, QVariant>>;

// Thrown when a stored row breaks the reading rules.
class RecordReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One affirmation: immutable, changed by copying.
class Affirmation {
public:
    // An affirmation is a sentence or two: the dialogs refuse longer texts and imports skip
    // them, so a flash stays readable and a stray file cannot become one huge record.
    static constexpr qsizetype kMaxLength = 1000;

    explicit Affirmation(AffirmationFields fields)
        : f_(std::make_shared<const AffirmationFields>(std::move(fields))) {}

    // Reads one row; throws RecordReadError when id, content or created_at are missing or
    // unusable. Any other value that cannot be read as it stands (a real or a text in an
    // integer column, a text that is no date-time) gives the field's fallback, and is noted
    // in the odd values when they are given.
    static Affirmation fromMap(const QVariantMap& row);
    // With categories given, rows read through the same one share their category texts.
    static Affirmation fromRow(const ColumnSource& row, SharedTexts* categories = nullptr,
                               OddValues* odd = nullptr);
    // All fifteen columns in table order, date-times as local ISO text, booleans as 1/0.
    ColumnValues toMap() const;

    Affirmation copyWith(const AffirmationChanges& changes) const;

    const QString& id() const { return f_->id; }
    const QString& content() const { return f_->content; }
    const std::optional<QString>& category() const { return f_->category; }
    bool isActive() const { return f_->isActive; }
    bool isCustom() const { return f_->isCustom; }
    qint64 createdAtMs() const { return f_->createdAtMs; }
    const std::optional<qint64>& lastShownAtMs() const { return f_->lastShownAtMs; }
    int sortOrder() const { return f_->sortOrder; }
    int repetitionCount() const { return f_->repetitionCount; }
    double easeFactor() const { return f_->easeFactor; }
    int intervalDays() const { return f_->intervalDays; }
    const std::optional<qint64>& nextReviewAtMs() const { return f_->nextReviewAtMs; }
    int conditioningLevel() const { return f_->conditioningLevel; }
    const std::optional<QString>& implementationIntention() const {
        return f_->implementationIntention;
    }
    const std::optional<QString>& imagePath() const { return f_->imagePath; }

    // The date-times as local QDateTimes, for showing them.
    QDateTime createdAt() const;
    std::optional<QDateTime> lastShownAt() const;
    std::optional<QDateTime> nextReviewAt() const;

    const AffirmationFields& fields() const { return *f_; }
    bool operator==(const Affirmation& other) const;

private:
    // Shared between copies: a record never changes, and lists of records are copied often.
    std::shared_ptr<const AffirmationFields> f_;
};

} // namespace brevola

// A shared pointer only: a list may move its records in memory when it grows.
Q_DECLARE_TYPEINFO(brevola::Affirmation, Q_RELOCATABLE_TYPE);
