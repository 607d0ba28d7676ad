/*
 * Tests how the affirmation service picks a random active affirmation and how it updates
 * spaced-repetition fields. Selection is checked against pickFromBuiltList, a reference that
 * builds the weighted list explicitly; both run on identically seeded scripted random sources, so
 * they must consume the same draws to agree. The fixture's fake clock, scripted random source,
 * storage and database file let tests set the time, force draws and corrupt stored rows. Other
 * tests trace the repetition schedule step by step, check that markAsShown and
 * updateSpacedRepetition write through to storage without notifying, and check the StorageError
 * both raise when the table is gone.
 */
#include "services/affirmation_service.h"
#include "services/affirmations/spaced_repetition.h"
#include "support/affirmation_service_fixture.h"

#include <gtest/gtest.h>

#include <random>

using namespace brevola;
using namespace brevola::test;

namespace {

// The choice exactly as described: the weighted list is built entry by entry.
std::optional<QString> pickFromBuiltList(const QList<Affirmation>& list, const QDateTime& now,
                                         bool smart, RandomSource& random) {
    // Only active records enter the list. With none, nullopt is returned before any random draw is
    // made.
    QList<Affirmation> active;
    for (const Affirmation& a : list) {
        if (a.isActive())
            active.append(a);
    }
    if (active.isEmpty())
        return std::nullopt;
    // A record with no review date is due. A review date equal to now is not due, because the
    // comparison is strict.
    auto isDue = [&](const Affirmation& a) { return !a.nextReviewAt() || *a.nextReviewAt() < now; };
    auto isNew = [](const Affirmation& a) { return !a.lastShownAt(); };
    QList<Affirmation> weighted;
    // Due records go in five times, new records that are not yet due three times, and the rest
    // once. Both the order of the passes and the order of the entries decide which record a given
    // index hits, so the service must build its list the same way for equal draws to agree.
    for (const Affirmation& a : active) {
        if (isDue(a))
            weighted.append(QList<Affirmation>(5, a));
    }
    for (const Affirmation& a : active) {
        if (isNew(a) && !isDue(a))
            weighted.append(QList<Affirmation>(3, a));
    }
    for (const Affirmation& a : active) {
        if (!isNew(a) && !isDue(a))
            weighted.append(a);
    }
    // Hours 0 to 10 prefer the first set, 11 to 14 the second, and 15 onwards the third. For
    // example, 10:59 has hour 10 and uses the morning set.
    if (smart) {
        const int hour = now.time().hour();
        const QStringList set =
            hour <= 10   ? QStringList{"confidence", "leadership", "purpose", "mindset"}
            : hour <= 14 ? QStringList{"focus", "discipline", "creativity", "communication"}
                         : QStringList{"resilience", "health", "relationships", "wealth"};
        QList<Affirmation> matching;
        for (const Affirmation& a : weighted) {
            if (a.category() && set.contains(*a.category()))
                matching.append(a);
        }
        // The 0.7 draw is taken only when some entry matches, so a pick without matches uses a
        // single integer draw. Below 0.7 the pick is made from the matching entries, which keep
        // their weights.
        if (!matching.isEmpty() && random.nextDouble() < 0.7)
            return matching.at(random.nextInt(static_cast<int>(matching.size()))).id();
    }
    // Otherwise the whole weighted list is used, and its size is the bound passed to nextInt.
    return weighted.at(random.nextInt(static_cast<int>(weighted.size()))).id();
}

// Thirteen named categories plus an empty string, which the random setup below turns into no
// category. ai_generated is in none of the time-of-day sets.
const QStringList kCategories = {"confidence",    "leadership",
                                 "focus",         "discipline",
                                 "wealth",        "resilience",
                                 "communication", "mindset",
                                 "health",        "relationships",
                                 "creativity",    "purpose",
                                 "ai_generated",  ""};

} // namespace

// pick returns the chosen id, or an empty string when nothing is chosen; the empty string lets
// results be compared directly with the reference's value_or("").
class AffirmationSelection : public AffirmationServiceFixture {
protected:
    // Shown before, with its review weeks ahead: weight 1.
    AffirmationFields seen(const QString& id, const QString& category) const {
        AffirmationFields f = fields(id, id);
        f.category = category;
        f.lastShownAtMs = clock.now().addDays(-1).toMSecsSinceEpoch();
        f.nextReviewAtMs = clock.now().addDays(30).toMSecsSinceEpoch();
        return f;
    }

    QString pick() {
        const std::optional<Affirmation> chosen = service.getRandomAffirmation();
        return chosen ? chosen->id() : QString();
    }
};

// Neither an empty list nor a list holding only an inactive record yields a choice, and neither
// makes any random draw.
TEST_F(AffirmationSelection, NothingActiveDrawsNothing) {
    EXPECT_EQ(service.getRandomAffirmation(), std::nullopt);
    AffirmationFields off = fields("off", "I rest");
    off.isActive = false;
    seed({off});
    EXPECT_EQ(service.getRandomAffirmation(), std::nullopt);
    EXPECT_EQ(random.intDraws + random.doubleDraws, 0);
}

TEST_F(AffirmationSelection, ASingleActiveRecordIsAlwaysChosen) {
    AffirmationFields off = seen("off", "focus");
    off.isActive = false;
    // The third record starts active and is switched off by toggleAffirmation, so selection must
    // read the service's current list rather than the seeded state.
    seed({off, seen("only", "health"), fields("inactive new", "x")});
    service.toggleAffirmation("inactive new");
    // The three hours fall in the three bands, and the single active record is chosen in each,
    // whether or not its category is preferred.
    for (int hour : {9, 12, 18}) {
        clock.set(localTime(2025, 3, 14, hour, 0));
        for (int draw = 0; draw < 50; ++draw)
            ASSERT_EQ(pick(), "only");
    }
}

TEST_F(AffirmationSelection, WeightsFiveThreeOneShowInTheProportions) {
    AffirmationFields due = seen("due", "");
    // A review one second in the past is due, so this record gets weight 5.
    due.nextReviewAtMs = clock.now().addSecs(-1).toMSecsSinceEpoch();
    AffirmationFields fresh = fields("never shown", "never shown"); // no review date: due, weight 5
    AffirmationFields newButScheduled = fields("new, not due", "new, not due");
    newButScheduled.nextReviewAtMs = clock.now().toMSecsSinceEpoch(); // not strictly before now
    // The weights are 5 + 5 + 3 + 1 = 14, which gives expected shares of 5/14, 5/14, 3/14 and
    // 1/14.
    seed({due, fresh, newButScheduled, seen("seen", "")});
    // With the smart schedule off no double is drawn, which the last check confirms.
    service.setSmartScheduleEnabled(false);

    QMap<QString, int> counts;
    // For uniform draws, 140,000 picks give a standard error of at most about 0.0013 per share, so
    // the 0.005 tolerance is close to four standard errors.
    const int draws = 140'000;
    for (int i = 0; i < draws; ++i)
        ++counts[pick()];
    const std::pair<const char*, double> shares[] = {{"due", 5.0 / 14},
                                                     {"never shown", 5.0 / 14},
                                                     {"new, not due", 3.0 / 14},
                                                     {"seen", 1.0 / 14}};
    for (const auto& [id, share] : shares) {
        SCOPED_TRACE(id);
        EXPECT_NEAR(counts.value(id) / double(draws), share, 0.005);
    }
    EXPECT_EQ(random.doubleDraws, 0);
}

TEST_F(AffirmationSelection, SameDrawsPickTheSameRecordAsTheBuiltList) {
    // A fixed seed shapes the 60 records, so the mix of active, categorised, shown and scheduled
    // records is the same on every run.
    std::mt19937 shape(99);
    auto chance = [&shape](double p) { return std::bernoulli_distribution(p)(shape); };
    QList<AffirmationFields> records;
    for (int i = 0; i < 60; ++i) {
        AffirmationFields f =
            fields(QStringLiteral("a%1").arg(i), QStringLiteral("text %1").arg(i));
        f.isActive = chance(0.8);
        const QString category = kCategories.at(std::uniform_int_distribution<int>(0, 13)(shape));
        if (!category.isEmpty())
            f.category = category;
        // Last-shown times lie 1 to 100 hours ago, and roughly four in ten records stay new.
        if (chance(0.6))
            f.lastShownAtMs =
                clock.now()
                    .addSecs(-3600 * std::uniform_int_distribution<int>(1, 100)(shape))
                    .toMSecsSinceEpoch();
        // Review times lie within ten hours either side of now, so both due and not-yet-due
        // records occur.
        if (chance(0.7))
            f.nextReviewAtMs =
                clock.now()
                    .addSecs(60 * std::uniform_int_distribution<int>(-600, 600)(shape))
                    .toMSecsSinceEpoch();
        records.append(f);
    }
    seed(records);

    for (const bool smart : {false, true}) {
        // These hours sit on both sides of each band edge (10 and 11, 14 and 15) and at the two
        // ends of the day.
        for (const int hour : {0, 10, 11, 14, 15, 23}) {
            SCOPED_TRACE(QStringLiteral("hour %1, smart %2").arg(hour).arg(smart).toStdString());
            clock.set(localTime(2025, 3, 14, hour, 30));
            service.setSmartScheduleEnabled(smart);
            // twin and the service's random source start from the same seed, so identical picks
            // show the service uses the same draws, in the same order and with the same bounds, as
            // the reference.
            ScriptedRandomSource twin(hour * 7 + smart);
            random = ScriptedRandomSource(hour * 7 + smart);
            for (int draw = 0; draw < 300; ++draw)
                ASSERT_EQ(pick(),
                          pickFromBuiltList(service.affirmations(), clock.now(), smart, twin)
                              .value_or(""));
        }
    }
}

TEST_F(AffirmationSelection, SmartScheduleFollowsThePartOfTheDay) {
    seed({seen("morning", "mindset"), seen("midday", "communication"), seen("afternoon", "wealth"),
          seen("uncategorised", "")});
    const std::pair<QDateTime, const char*> cases[] = {
        {localTime(2025, 3, 14, 0, 0), "morning"},    {localTime(2025, 3, 14, 10, 59), "morning"},
        {localTime(2025, 3, 14, 11, 0), "midday"},    {localTime(2025, 3, 14, 14, 59), "midday"},
        {localTime(2025, 3, 14, 15, 0), "afternoon"}, {localTime(2025, 3, 14, 23, 59), "afternoon"},
    };
    for (const auto& [at, expected] : cases) {
        SCOPED_TRACE(at.toString().toStdString());
        clock.set(at);
        // 0.6999 is just under the 0.7 threshold, so the preferred entries are used. Each band
        // matches exactly one seen record, which is why the bound is 1.
        random.forceDouble(0.6999);
        EXPECT_EQ(pick(), expected);
        EXPECT_EQ(random.lastIntBound, 1); // drawn from the preferred entries only

        // 0.7 fails the strict comparison, so the full list of four weight-one records is used.
        // Forced index 3 lands on the fourth seeded record.
        random.forceDouble(0.7);
        random.forceInt(3);
        EXPECT_EQ(pick(), "uncategorised"); // the whole list, in list order
        EXPECT_EQ(random.lastIntBound, 4);
    }
}

TEST_F(AffirmationSelection, NoPreferredRecordMeansThePlainChoiceWithoutTheExtraDraw) {
    AffirmationFields inactiveMorning = seen("inactive morning", "confidence");
    inactiveMorning.isActive = false;
    // Matching runs over the weighted list of active records only, so an inactive record never
    // counts as a match, whatever its category.
    seed({inactiveMorning, seen("afternoon", "health"), seen("ai", "ai_generated")});
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_NE(pick(), "inactive morning");
    EXPECT_EQ(random.doubleDraws, 0);
    // Each pick makes exactly one integer draw.
    EXPECT_EQ(random.intDraws, 20);
}

TEST_F(AffirmationSelection, SpacedRepetitionFollowsTheScheduleAndWritesThrough) {
    seed({fields("a", "I lead")});
    struct Step {
        int count, level;
        double ease;
        int interval;
    };
    // Counts 3 to 14 keep the 3-day interval at the 1.3 floor; level 3 then multiplies.
    const Step steps[] = {{1, 0, 1.7, 1},  {2, 0, 1.3, 3},  {3, 1, 1.3, 3},  {7, 1, 1.3, 3},
                          {8, 2, 1.3, 3},  {14, 2, 1.3, 3}, {15, 3, 1.3, 4}, {16, 3, 1.3, 5},
                          {17, 3, 1.3, 7}, {18, 3, 1.3, 9}};
    // count holds the repetitions already made, so each step applies only the difference up to its
    // target.
    int count = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.count);
        while (count < step.count) {
            service.updateSpacedRepetition("a");
            ++count;
        }
        const Affirmation& a = service.affirmations().at(0);
        EXPECT_EQ(a.repetitionCount(), step.count);
        EXPECT_EQ(a.conditioningLevel(), step.level);
        EXPECT_NEAR(a.easeFactor(), step.ease, 1e-9);
        EXPECT_EQ(a.intervalDays(), step.interval);
        // The review date is now plus the interval in whole 24-hour days.
        EXPECT_EQ(a.nextReviewAt(), clock.now().addSecs(qint64(step.interval) * 24 * 3600));
    }
    // Storage holds the same record as the in-memory list, and this bookkeeping sends no change
    // notification.
    EXPECT_EQ(storage.getAffirmations().at(0), service.affirmations().at(0));
    EXPECT_EQ(notifications, 0);

    // An unknown id is ignored without throwing, and the known record keeps its count of 18.
    service.updateSpacedRepetition("no such id");
    EXPECT_EQ(service.affirmations().at(0).repetitionCount(), 18);
}

TEST(SpacedRepetition, EaseFactorMovesByLevelWithinItsLimits) {
    struct Case {
        int countBefore;
        double easeBefore;
        int intervalBefore;
        double easeAfter;
        int intervalAfter;
    };
    // The level comes from the repetition count. The new interval is the previous interval times
    // the updated ease: 10 × 2.1 = 21, 10 × 3.0 = 30, and 30000 × 3.0 = 90000, which is capped at
    // 36500.
    const Case cases[] = {
        {39, 2.95, 10, 3.0, 30},       // level 5 adds 0.1 but stops at 3.0
        {45, 2.0, 10, 2.1, 21},        // level 5
        {24, 2.0, 10, 2.0, 20},        // level 4 leaves it
        {14, 2.0, 10, 1.86, 19},       // level 3 lowers it: 18.6 rounds to 19
        {100, 3.0, 30000, 3.0, 36500}, // the interval stops at a century
    };
    const QDateTime now = localTime(2025, 3, 14, 9, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countBefore);
        AffirmationFields f;
        f.id = "a";
        f.content = "I lead";
        f.createdAtMs = now.toMSecsSinceEpoch();
        f.repetitionCount = c.countBefore;
        f.easeFactor = c.easeBefore;
        f.intervalDays = c.intervalBefore;
        // afterRepetition is called directly with an explicit now, without the service or storage.
        const Affirmation after = SpacedRepetition::afterRepetition(Affirmation(f), now);
        EXPECT_NEAR(after.easeFactor(), c.easeAfter, 1e-9);
        EXPECT_EQ(after.intervalDays(), c.intervalAfter);
        EXPECT_EQ(after.nextReviewAt(), now.addSecs(qint64(c.intervalAfter) * 86400));
    }
}

TEST(SpacedRepetition, ReviewDatesStepInWholeDaysOf24Hours) {
    // The evening before the clocks go forward in London: the next day lasts 23 hours.
    const QDateTime now = localTime(2025, 3, 29, 21, 0);
    AffirmationFields f;
    f.id = "a";
    f.content = "I lead";
    f.createdAtMs = now.toMSecsSinceEpoch();
    f.repetitionCount = 1;
    const Affirmation after = SpacedRepetition::afterRepetition(Affirmation(f), now);
    // A count of 1 before the call makes this the second repetition, which has interval 3 in the
    // schedule above.
    ASSERT_EQ(after.intervalDays(), 3);
    // The interval is measured as 3 × 86,400,000 ms of elapsed time, not as three calendar days. A
    // calendar step across the spring change would come out one hour shorter.
    EXPECT_EQ(after.nextReviewAt()->toMSecsSinceEpoch() - now.toMSecsSinceEpoch(),
              3 * 86'400'000LL);
}

TEST_F(AffirmationSelection, OddStoredReviewNumbersAreReadWithinRangeAndStepWithoutOverflow) {
    seed({fields("a", "I lead")});
    struct Case {
        const char* name;
        const char* columns;
        int count, level, interval;
        double ease;
    };
    // The reader must clamp these values. For the third case, an interval of 3 = round(i × 3.0) is
    // only possible if the interval reads back as 1. The ease reaches its 3.0 cap, and the count
    // stops at 1,000,000.
    const Case cases[] = {
        {"largest int",
         "repetition_count = 2147483647, interval_days = 2147483647, ease_factor = 2.5", 1'000'000,
         5, 36500, 2.6},
        {"smallest int",
         "repetition_count = -2147483648, interval_days = -2147483648, ease_factor = 2.5", 1, 0, 1,
         1.7},
        {"beyond 32 bits",
         "repetition_count = 1099511627776, interval_days = -1099511627776, ease_factor = 1e300, "
         "conditioning_level = 99",
         1'000'000, 5, 3, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // file.exec writes past the service, and loadAffirmations rereads the table so the odd
        // values pass through the record reader.
        file.exec({QStringLiteral("UPDATE affirmations SET %1").arg(c.columns)});
        service.loadAffirmations();
        const Affirmation& read = service.affirmations().at(0);
        // The values must already be in range after reading, before any arithmetic is done on
        // them.
        EXPECT_GE(read.repetitionCount(), 0);
        EXPECT_GE(read.intervalDays(), 1);
        EXPECT_LE(read.conditioningLevel(), 5);

        service.updateSpacedRepetition("a");
        const Affirmation& stepped = service.affirmations().at(0);
        EXPECT_EQ(stepped.repetitionCount(), c.count);
        EXPECT_EQ(stepped.conditioningLevel(), c.level);
        EXPECT_EQ(stepped.intervalDays(), c.interval);
        EXPECT_NEAR(stepped.easeFactor(), c.ease, 1e-9);
        // The review date is one the next start can read back.
        EXPECT_EQ(storage.getAffirmations().at(0).nextReviewAt(), stepped.nextReviewAt());
    }
}

TEST_F(AffirmationSelection, DueComparesInstantsInTheHourTheClocksRepeat) {
    // 26 October 2025 in London: 01:00-02:00 happens twice. The review falls at 01:50 of
    // the first pass (00:50 UTC); "now" is 01:30 of the second (01:30 UTC), 40 minutes later.
    const QDateTime review = QDateTime(QDate(2025, 10, 26), QTime(0, 50), Qt::UTC).toLocalTime();
    clock.set(QDateTime(QDate(2025, 10, 26), QTime(1, 30), Qt::UTC));
    AffirmationFields passed = seen("review passed", "");
    passed.nextReviewAtMs = review.toMSecsSinceEpoch();
    AffirmationFields ahead = seen("review ahead", "");
    ahead.nextReviewAtMs = clock.now().addDays(3).toMSecsSinceEpoch();
    seed({passed, ahead});
    service.setSmartScheduleEnabled(false);

    int passedPicks = 0;
    const int draws = 6000;
    for (int i = 0; i < draws; ++i)
        passedPicks += pick() == "review passed";
    // With the smart schedule off, weights of 5 and 1 give the passed review a 5/6 share.
    // Comparing wall-clock times instead would treat it as not due and give 1/2.
    EXPECT_NEAR(passedPicks / double(draws), 5.0 / 6, 0.03); // due: five to one
}

TEST_F(AffirmationSelection, MarkAsShownWritesThroughWithoutNotifying) {
    seed({fields("a", "I lead"), fields("b", "I rest")});
    // Advancing the clock 90 s makes the stamped time differ from any time set during seeding.
    clock.advanceMs(90'000);
    service.markAsShown("b");
    EXPECT_EQ(service.affirmations().at(1).lastShownAt(), clock.now());
    EXPECT_EQ(storage.getAffirmations().at(1).lastShownAt(), clock.now());
    EXPECT_EQ(service.affirmations().at(0).lastShownAt(), std::nullopt);
    EXPECT_EQ(notifications, 0);
    // An unknown id is ignored without throwing.
    EXPECT_NO_THROW(service.markAsShown("gone"));
}

TEST_F(AffirmationSelection, BookkeepingFailuresReachTheCaller) {
    seed({fields("a", "I lead")});
    // Dropping the table makes every later write fail inside storage.
    file.exec({"DROP TABLE affirmations"});
    EXPECT_THROW(service.markAsShown("a"), StorageError);
    // When its write fails, markAsShown leaves lastShownAt unset in memory, unlike
    // updateSpacedRepetition below.
    EXPECT_EQ(service.affirmations().at(0).lastShownAt(), std::nullopt);
    EXPECT_THROW(service.updateSpacedRepetition("a"), StorageError);
    EXPECT_EQ(service.affirmations().at(0).repetitionCount(), 1); // the list was ahead of the write
}
