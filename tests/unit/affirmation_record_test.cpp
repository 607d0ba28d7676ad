/*
 * Tests the Affirmation record's conversion to and from database rows, and the ISO date-time
 * helpers it uses to store times. Rows are built with rowOf from toMap and read back through
 * fromMap or fromRow. Most tests change one column of a known full record and check the getter
 * that column feeds. The reading rules covered are fallbacks for NULL or wrongly typed columns,
 * clamping of out-of-range reals, counting of odd values, and RecordReadError for unreadable
 * required columns. The date tests cover the single written form, the range of forms parsed, and a
 * year-long round trip from written text back to epoch milliseconds.
 */
#include "models/affirmation.h"
#include "models/iso_date_time.h"
#include "models/row_reader.h"
#include "support/fake_clock.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

using namespace brevola;
using brevola::test::localMs;
using brevola::test::localTime;

namespace {

// Flattens the ordered column list from toMap into a QVariantMap, the shape fromMap reads.
// QMap::insert replaces, so a repeated column name would keep only its last value.
QVariantMap rowOf(const Affirmation& affirmation) {
    QVariantMap row;
    for (const auto& [name, value] : affirmation.toMap())
        row.insert(name, value);
    return row;
}

// Every field differs from its default, so a column that fromMap drops or reads into the wrong
// field shows up as an inequality. That is also why isActive is false here. The content holds a
// non-ASCII dash, which must pass through the text columns unchanged.
const Affirmation kFull({.id = "7c9e6679-7425-40de-944b-e07fc1f90ae7",
                         .content = "I lead — calmly",
                         .category = "leadership",
                         .isActive = false,
                         .isCustom = true,
                         .createdAtMs = localMs(2025, 3, 14, 9, 26, 53, 589),
                         .lastShownAtMs = localMs(2025, 3, 15, 23, 59, 59, 999),
                         .sortOrder = 4,
                         .repetitionCount = 2,
                         .easeFactor = 2.36,
                         .intervalDays = 3,
                         .nextReviewAtMs = localMs(2025, 3, 18),
                         .conditioningLevel = 2,
                         .implementationIntention = "If I hesitate, then I speak first",
                         .imagePath = "/home/me/.local/share/brevola/brevola_images/a.png"});

} // namespace

// Checks the column names and their order, that a boolean is written as the integer 0 and a time
// as local ISO text, and that a full record and a bare record each survive toMap followed by
// fromMap.
TEST(AffirmationRecord, MapRoundTripKeepsEveryField) {
    const ColumnValues columns = kFull.toMap();
    QStringList names;
    for (const auto& [name, value] : columns)
        names << name;
    // The expected list fixes both the names and their order, so adding, renaming or reordering a
    // column in toMap fails here.
    EXPECT_EQ(names, (QStringList{"id", "content", "category", "is_active", "is_custom",
                                  "created_at", "last_shown_at", "sort_order", "repetition_count",
                                  "ease_factor", "interval_days", "next_review_at",
                                  "conditioning_level", "implementation_intention", "image_path"}));
    const QVariantMap row = rowOf(kFull);
    EXPECT_EQ(row["is_active"], QVariant(0));
    // Worked example: createdAtMs of 2025-03-14 09:26:53.589 local time is written with no zone
    // suffix and with exactly three fraction digits.
    EXPECT_EQ(row["created_at"], QVariant(QStringLiteral("2025-03-14T09:26:53.589")));
    EXPECT_EQ(Affirmation::fromMap(row), kFull);

    // Only id, content and createdAt are set. The optional columns must be written as NULL rather
    // than empty text, and must read back as absent.
    const Affirmation bare({.id = "x", .content = "I rest", .createdAtMs = localMs(2025, 1, 1)});
    const QVariantMap bareRow = rowOf(bare);
    EXPECT_TRUE(bareRow["category"].isNull());
    EXPECT_TRUE(bareRow["last_shown_at"].isNull());
    EXPECT_EQ(Affirmation::fromMap(bareRow), bare);
}

// Each case overwrites one column of the full row and checks one getter, so the other fourteen
// columns stay valid and cannot cause a failure of their own.
TEST(AffirmationRecord, ReadingRules) {
    const QVariantMap base = rowOf(kFull);
    // A boolean is true only for the integer 1. The ease factor accepts an integer as well as a
    // real. NULL gives per-column defaults: ease 2.5, interval 1, sort order 0. Text in a numeric
    // column is not parsed and gives the fallback.
    const struct {
        const char* name;
        QString column;
        QVariant value;
        std::function<void(const Affirmation&)> check;
    } cases[] = {
        {"NULL is_active is inactive", "is_active", QVariant(),
         [](const Affirmation& a) { EXPECT_FALSE(a.isActive()); }},
        {"is_active 2 is inactive", "is_active", qint64(2),
         [](const Affirmation& a) { EXPECT_FALSE(a.isActive()); }},
        {"is_active 1 is active", "is_active", qint64(1),
         [](const Affirmation& a) { EXPECT_TRUE(a.isActive()); }},
        {"text '1' is not the integer 1", "is_custom", QStringLiteral("1"),
         [](const Affirmation& a) { EXPECT_FALSE(a.isCustom()); }},
        {"integer ease factor", "ease_factor", qint64(3),
         [](const Affirmation& a) { EXPECT_EQ(a.easeFactor(), 3.0); }},
        {"NULL ease factor", "ease_factor", QVariant(),
         [](const Affirmation& a) { EXPECT_EQ(a.easeFactor(), 2.5); }},
        {"NULL interval", "interval_days", QVariant(),
         [](const Affirmation& a) { EXPECT_EQ(a.intervalDays(), 1); }},
        {"NULL sort order", "sort_order", QVariant(),
         [](const Affirmation& a) { EXPECT_EQ(a.sortOrder(), 0); }},
        {"damaged review date is lost", "next_review_at", QStringLiteral("soon"),
         [](const Affirmation& a) { EXPECT_EQ(a.nextReviewAt(), std::nullopt); }},
        {"microseconds are read", "last_shown_at", QStringLiteral("2025-03-14T09:26:53.589793"),
         [](const Affirmation& a) {
             // The six-digit fraction 589793 is cut to 589 ms, not rounded up to 590.
             EXPECT_EQ(a.lastShownAt(), localTime(2025, 3, 14, 9, 26, 53, 589));
         }},
        {"database default form", "created_at", QStringLiteral("2025-03-14 09:26:53"),
         [](const Affirmation& a) { EXPECT_EQ(a.createdAt(), localTime(2025, 3, 14, 9, 26, 53)); }},
        {"damaged last-shown time is lost", "last_shown_at", QStringLiteral("soon"),
         [](const Affirmation& a) { EXPECT_EQ(a.lastShownAt(), std::nullopt); }},
        {"text in an integer column gives the fallback", "sort_order", QStringLiteral("3"),
         [](const Affirmation& a) { EXPECT_EQ(a.sortOrder(), 0); }},
        {"a huge real is cut to the integer range", "repetition_count", 1e30,
         [](const Affirmation& a) { EXPECT_EQ(a.repetitionCount(), INT_MAX); }},
        {"minus infinity is cut too", "interval_days", -std::numeric_limits<double>::infinity(),
         [](const Affirmation& a) { EXPECT_EQ(a.intervalDays(), INT_MIN); }},
        {"NaN gives the fallback", "conditioning_level", std::numeric_limits<double>::quiet_NaN(),
         [](const Affirmation& a) { EXPECT_EQ(a.conditioningLevel(), 0); }},
        {"a real is cut toward zero", "sort_order", 2.9,
         [](const Affirmation& a) { EXPECT_EQ(a.sortOrder(), 2); }},
        {"a number where text belongs is none", "image_path", qint64(5),
         [](const Affirmation& a) { EXPECT_EQ(a.imagePath(), std::nullopt); }},
    };
    // Every case starts from a fresh copy of base, so one case's change cannot leak into the next.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        QVariantMap changed = base;
        changed[row.column] = row.value;
        row.check(Affirmation::fromMap(changed));
    }

    // A required column that is NULL or of the wrong type makes the whole row unreadable. A number
    // in created_at is not taken as a date, even when its digits spell one.
    const struct {
        const char* column;
        QVariant value;
    } failures[] = {
        {"id", QVariant()},
        {"content", QVariant()},
        {"content", qint64(5)},
        {"created_at", QVariant()},
        {"created_at", QStringLiteral("not a date")},
        {"created_at", qint64(20250314)},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.column);
        QVariantMap changed = base;
        changed[failure.column] = failure.value;
        // For these columns fromMap throws rather than returning a record filled with defaults.
        EXPECT_THROW(Affirmation::fromMap(changed), RecordReadError);
    }
}

// OddValues counts, for each column, how many rows held a value that had to be clamped or
// replaced. beginRow opens a row, and within one row a column is counted once however often it is
// noted.
TEST(AffirmationRecord, OddValuesAreNotedOncePerColumn) {
    QVariantMap row = rowOf(kFull);
    row["repetition_count"] = 1e30;
    row["sort_order"] = QStringLiteral("x");
    OddValues odd;
    // Two rows carry the same two odd columns, so each column ends at 2, one per row. The extra
    // manual note inside each row adds nothing.
    for (int rows = 0; rows < 2; ++rows) {
        odd.beginRow();
        // Only the odd-value tally is under test here, so nullptr is passed for the other sink.
        Affirmation::fromRow(MapColumns(row), nullptr, &odd);
        odd.note("sort_order"); // a later check of the same row adds nothing
    }
    EXPECT_EQ(odd.count("repetition_count"), 2);
    EXPECT_EQ(odd.count("sort_order"), 2);
    EXPECT_EQ(odd.count("interval_days"), 0);
    // summary lists each noted column with its count in parentheses. A column never noted, such as
    // interval_days, does not appear.
    EXPECT_EQ(odd.summary(), QStringLiteral("repetition_count (2), sort_order (2)"));
}

// Times stored with microseconds keep them when a record is read and written back without changes.
TEST(AffirmationRecord, MicrosecondsSurviveAWriteBack) {
    QVariantMap row = rowOf(kFull);
    row["created_at"] = QStringLiteral("2025-03-14T09:26:53.589793");
    row["last_shown_at"] = QStringLiteral("2025-03-15T10:00:05.123456");
    row["next_review_at"] = QStringLiteral("2025-03-18T00:00:00.000001");
    const Affirmation read = Affirmation::fromMap(row);
    // Equality of the whole row shows that the stored strings themselves are kept for untouched
    // times, not just the parsed milliseconds.
    EXPECT_EQ(rowOf(read), row);
    EXPECT_EQ(Affirmation::fromMap(rowOf(read)), read);

    // A time set anew is the clock's, to the millisecond.
    const Affirmation shown = read.copyWith({.lastShownAtMs = localMs(2025, 4, 1, 8, 0, 0, 7)});
    // A time replaced through copyWith is written in the three-digit form. created_at, which
    // copyWith leaves alone, keeps its six digits.
    EXPECT_EQ(rowOf(shown)["last_shown_at"], QVariant(QStringLiteral("2025-04-01T08:00:00.007")));
    EXPECT_EQ(rowOf(shown)["created_at"], row["created_at"]);
}

// Replace<T>::none() clears an optional field. A field left out of the copyWith argument keeps its
// value.
TEST(AffirmationRecord, CopyWithTellsAbsentFromNone) {
    const Affirmation cleared =
        kFull.copyWith({.nextReviewAtMs = Replace<qint64>::none(),
                        .implementationIntention = Replace<QString>::none()});
    EXPECT_EQ(cleared.nextReviewAt(), std::nullopt);
    EXPECT_EQ(cleared.implementationIntention(), std::nullopt);
    EXPECT_EQ(cleared.imagePath(), kFull.imagePath()) << "an absent replacement keeps the value";

    // For lastShownAtMs a std::nullopt means no change. The field can be moved to a new time but
    // cannot be cleared through copyWith.
    const Affirmation kept = kFull.copyWith({.lastShownAtMs = std::nullopt});
    EXPECT_EQ(kept.lastShownAt(), kFull.lastShownAt())
        << "lastShownAt can move but never be cleared";

    // Several fields change in one call. A sortOrder of 0 counts as a real value, not as absent,
    // and id and createdAt stay as they were.
    const Affirmation moved = kFull.copyWith(
        {.content = QStringLiteral("New"), .sortOrder = 0, .imagePath = QStringLiteral("/b.png")});
    EXPECT_EQ(moved.content(), QStringLiteral("New"));
    EXPECT_EQ(moved.sortOrder(), 0);
    EXPECT_EQ(moved.imagePath(), QStringLiteral("/b.png"));
    EXPECT_EQ(moved.id(), kFull.id());
    EXPECT_EQ(moved.createdAt(), kFull.createdAt());
}

// toLocalIso pads each date and time part to a fixed width and writes three millisecond digits. An
// invalid QDateTime gives an empty string.
TEST(IsoDateTime, WritesTheOneStoredForm) {
    EXPECT_EQ(toLocalIso(localTime(2025, 3, 4, 5, 6, 7, 8)),
              QStringLiteral("2025-03-04T05:06:07.008"));
    EXPECT_EQ(toLocalIso(localTime(2025, 12, 31, 23, 59, 59, 999)),
              QStringLiteral("2025-12-31T23:59:59.999"));
    // Year 999 is padded to 0999, keeping the four-digit year field.
    EXPECT_EQ(toLocalIso(localTime(999, 1, 2, 3, 4, 5)), QStringLiteral("0999-01-02T03:04:05.000"));
    EXPECT_EQ(toLocalIso(QDateTime()), QString());
    // A moment given in UTC is written in local time.
    const QDateTime local = localTime(2025, 7, 1, 12);
    // The same moment given in UTC writes the same text, so the writer converts to local time
    // before formatting.
    EXPECT_EQ(toLocalIso(local.toUTC()), toLocalIso(local));
}

// Each text is paired with the local moment it should parse to, or with nullopt where it must be
// rejected.
TEST(IsoDateTime, ParsesWhatWritersProduce) {
    const struct {
        const char* text;
        std::optional<QDateTime> expected;
    } cases[] = {
        {"2025-03-14T09:26:53.589", localTime(2025, 3, 14, 9, 26, 53, 589)},
        {"2025-03-14T09:26:53.589793", localTime(2025, 3, 14, 9, 26, 53, 589)},
        {"2025-03-14T09:26:53.589\u0667\u0669\u0663", localTime(2025, 3, 14, 9, 26, 53, 589)},
        {"2025-03-14T09:26:53.5", localTime(2025, 3, 14, 9, 26, 53, 500)},
        {"2025-03-14T09:26", localTime(2025, 3, 14, 9, 26)},
        {"2025-03-14", localTime(2025, 3, 14)},
        {"2025-03-14T09:26:53Z",
         QDateTime(QDate(2025, 3, 14), QTime(9, 26, 53), Qt::UTC).toLocalTime()},
        {"2025-03-14T09:26:53+02:00",
         QDateTime(QDate(2025, 3, 14), QTime(7, 26, 53), Qt::UTC).toLocalTime()},
        {"2025-02-30T10:00:00.000", std::nullopt},
        {"2025-03-14T25:00:00", std::nullopt},
        {"14/03/2025", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        // Z and +02:00 offsets are honoured and the result is converted to local time. The
        // following all give nullopt: 30 February, hour 25, the day-first form and the empty
        // string. Non-ASCII characters after the third fraction digit still give 589 ms.
        EXPECT_EQ(parseIsoDateTime(QString::fromUtf8(row.text)), row.expected);
        // Records read the same texts as plain milliseconds, without a date object, both
        // as QStrings and as the UTF-8 SQLite hands over.
        const std::optional<qint64> expectedMs =
            row.expected ? std::optional(row.expected->toMSecsSinceEpoch()) : std::nullopt;
        EXPECT_EQ(parseIsoEpochMs(QString::fromUtf8(row.text)), expectedMs);
        EXPECT_EQ(parseIsoEpochMs(QUtf8StringView(row.text)), expectedMs);
    }
    // Leap-year check: 29 February parses in 2024 and is rejected in 2025.
    EXPECT_EQ(parseIsoEpochMs(QStringLiteral("2024-02-29T12:00:00.000")),
              localTime(2024, 2, 29, 12).toMSecsSinceEpoch());
    EXPECT_EQ(parseIsoEpochMs(QStringLiteral("2025-02-29T12:00:00.000")), std::nullopt);
    // A local moment just before 1970 can give a negative millisecond count, so the parser must
    // handle the sign of the result.
    EXPECT_EQ(parseIsoEpochMs(QStringLiteral("1969-12-31T23:59:59.999")),
              localTime(1969, 12, 31, 23, 59, 59, 999).toMSecsSinceEpoch());
}

// Every stored text of a year, clock changes included where the zone has them, reads back
// as the moment it was written from.
TEST(IsoDateTime, StoredTextsReadBackAsTheirMomentAllYear) {
    const qint64 start = localTime(2025, 1, 1).toMSecsSinceEpoch();
    // The step is 37 min 13.5 s, or 2,233,500 ms. This odd stride lands on many different minutes,
    // seconds and half-second marks, giving about 14,000 samples over 366 days from 1 January.
    const qint64 step = (37 * 60 + 13) * 1000 + 500;
    for (qint64 ms = start; ms < start + 366 * 86'400'000LL; ms += step) {
        const QString text = toLocalIso(ms);
        const std::optional<qint64> back = parseIsoEpochMs(text);
        // ASSERT stops at the first failure, so a broken parse reports one text instead of
        // thousands.
        ASSERT_TRUE(back.has_value()) << text.toStdString();
        // An hour that occurs twice when clocks go back reads as its first occurrence.
        ASSERT_TRUE(*back == ms || (*back < ms && toLocalIso(*back) == text))
            << text.toStdString() << " read as " << toLocalIso(*back).toStdString();
    }
}
