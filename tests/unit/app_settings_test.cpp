/*
 * Tests AppSettings schedule rules against a FakeClock that fixes local time. The rules are
 * inclusive active hours that may wrap past midnight, active weekdays, and
 * shouldDisplayAffirmations, which weighs a pause against hours and days. Other tests cover the
 * flash interval drawn from the clock's milliseconds, copyWith's keep, clear and replace
 * semantics, and the initial values. The enum tables are checked for value order and for exact
 * text lookups.
 */
#include "models/app_settings.h"
#include "models/goal_category.h"
#include "support/fake_clock.h"

#include <gtest/gtest.h>

#include <set>

using namespace brevola;
using namespace brevola::test;

namespace {

// Friday 14 March 2025.
QDateTime friday(int hour, int minute, int second = 0) {
    // Built through localTime, so the weekday and hour are local, not UTC.
    return localTime(2025, 3, 14, hour, minute, second);
}

// Every other setting keeps its initial value.
AppSettings withHours(TimeOfDay start, TimeOfDay end) {
    return AppSettings{}.copyWith({.activeHoursStart = start, .activeHoursEnd = end});
}

} // namespace

TEST(AppSettings, ActiveHoursIncludeBothEndsAndMayRunPastMidnight) {
    struct Case {
        TimeOfDay start, end;
        int hour, minute, second;
        bool inside;
    };
    // The end minute counts whole: 18:00:59 is inside 09:00-18:00 while 18:01 is not. 22:00-06:00
    // wraps past midnight, and a start equal to the end covers only that single minute.
    const Case cases[] = {
        {{22, 0}, {6, 0}, 23, 30, 0, true},   {{22, 0}, {6, 0}, 5, 59, 0, true},
        {{22, 0}, {6, 0}, 6, 0, 0, true},     {{22, 0}, {6, 0}, 6, 1, 0, false},
        {{22, 0}, {6, 0}, 12, 0, 0, false},   {{22, 0}, {6, 0}, 22, 0, 0, true},
        {{22, 0}, {6, 0}, 21, 59, 59, false}, {{22, 0}, {6, 0}, 0, 0, 0, true},
        {{9, 0}, {18, 0}, 9, 0, 0, true},     {{9, 0}, {18, 0}, 18, 0, 59, true},
        {{9, 0}, {18, 0}, 8, 59, 59, false},  {{9, 0}, {18, 0}, 18, 1, 0, false},
        {{12, 0}, {12, 0}, 12, 0, 30, true},  {{12, 0}, {12, 0}, 12, 1, 0, false},
        {{12, 0}, {12, 0}, 11, 59, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1:%2-%3:%4 at %5:%6:%7")
                         .arg(c.start.hour)
                         .arg(c.start.minute)
                         .arg(c.end.hour)
                         .arg(c.end.minute)
                         .arg(c.hour)
                         .arg(c.minute)
                         .arg(c.second)
                         .toStdString());
        const FakeClock clock(friday(c.hour, c.minute, c.second));
        // Only the hours vary; the Friday date keeps the weekday out of the question.
        EXPECT_EQ(withHours(c.start, c.end).isWithinActiveHours(clock), c.inside);
    }
}

TEST(AppSettings, ActiveDayFollowsTheLocalWeekday) {
    struct Case {
        QList<int> days;
        QDateTime at;
        bool active;
    };
    // Weekdays are numbered Monday 1 to Sunday 7, and an empty list makes every day inactive.
    const Case cases[] = {
        {{1, 2, 3, 4, 5}, localTime(2025, 3, 14, 23, 59), true}, // Friday
        {{1, 2, 3, 4, 5}, localTime(2025, 3, 15, 0, 0), false},  // Saturday
        {{7}, localTime(2025, 3, 16, 12, 0), true},              // Sunday is 7
        {{}, localTime(2025, 3, 14, 12, 0), false},
        {{1, 2, 3, 4, 5, 6, 7}, localTime(2025, 12, 31, 23, 59), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.toString(Qt::ISODate).toStdString());
        const FakeClock clock(c.at);
        EXPECT_EQ(AppSettings{}.copyWith({.activeDays = c.days}).isActiveDay(clock), c.active);
    }
}

TEST(AppSettings, ShouldDisplayHonoursPauseBeforeHoursAndDays) {
    // 03:00 on a Saturday is outside both the weekday hours and the weekday list below.
    const FakeClock clock(localTime(2025, 3, 15, 3, 0)); // Saturday night, outside 09:00-18:00
    const AppSettings weekdays = AppSettings{}.copyWith({.activeHoursStart = TimeOfDay{9, 0},
                                                         .activeHoursEnd = TimeOfDay{18, 0},
                                                         .activeDays = QList<int>{1, 2, 3, 4, 5}});
    const QDateTime minuteAgo = clock.now().addSecs(-60);
    const QDateTime minuteAhead = clock.now().addSecs(60);

    struct Case {
        const char* name;
        AppSettings settings;
        bool show;
    };
    // An elapsed timed pause is expected to show even with weekdays settings that are otherwise
    // hidden at this hour. A running timed pause, or a pause with no end, hides.
    const Case cases[] = {
        {"elapsed timed pause", weekdays.copyWith({.isPaused = true, .pausedUntil = minuteAgo}),
         true},
        {"running timed pause", weekdays.copyWith({.isPaused = true, .pausedUntil = minuteAhead}),
         false},
        {"indefinite pause", AppSettings{}.copyWith({.isPaused = true}), false},
        {"outside hours and days", weekdays, false},
        {"all day, every day",
         AppSettings{}.copyWith(
             {.activeHoursStart = TimeOfDay{0, 0}, .activeHoursEnd = TimeOfDay{23, 59}}),
         true},
        {"no active days", AppSettings{}.copyWith({.activeDays = QList<int>{}}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.settings.shouldDisplayAffirmations(clock), c.show);
    }
}

TEST(AppSettings, FlashIntervalSweepsItsRangeWithTheMillisecondClock) {
    struct Case {
        Intensity intensity;
        int lowest, highest;
    };
    // The ranges are in minutes; minimal spans 22 to 60 and intense only 1 to 2.
    const Case cases[] = {
        {Intensity::minimal, 22, 60}, {Intensity::low, 11, 33},   {Intensity::medium, 5, 15},
        {Intensity::high, 1, 5},      {Intensity::intense, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(label(c.intensity).toStdString());
        const AppSettings settings = AppSettings{}.copyWith({.intensity = c.intensity});
        FakeClock clock(localTime(2025, 3, 14, 9, 0));
        std::set<qint64> seen;
        // 200 consecutive milliseconds exceed every range's width, so every minute in the range
        // must appear, and no other.
        for (int step = 0; step < 200; ++step, clock.advanceMs(1))
            seen.insert(settings.getNextFlashInterval(clock).count());
        std::set<qint64> expected;
        for (int minutes = c.lowest; minutes <= c.highest; ++minutes)
            expected.insert(minutes);
        EXPECT_EQ(seen, expected);
    }
}

TEST(AppSettings, FlashIntervalIsBaseMinusJitterPlusClockRemainder) {
    // medium: base 10, jitter 5, so the remainder modulo 11 picks 5..15 in order.
    const AppSettings settings;
    // 11000 ms modulo 11 is 0, giving 10 - 5 + 0 = 5; 10ms later the remainder is 10, giving 15.
    FakeClock clock(QDateTime::fromMSecsSinceEpoch(11 * 1000));
    EXPECT_EQ(settings.getNextFlashInterval(clock).count(), 5);
    clock.advanceMs(10);
    EXPECT_EQ(settings.getNextFlashInterval(clock).count(), 15);
}

TEST(AppSettings, CopyWithKeepsWhatIsNotGivenAndOnlyClearsThePauseEnd) {
    const AppSettings original =
        AppSettings{}.copyWith({.userName = QStringLiteral("Sam"),
                                .isPaused = true,
                                .pausedUntil = localTime(2025, 3, 14, 10, 0)});
    // An empty update changes nothing.
    EXPECT_EQ(original.copyWith({}), original);

    // Replace<QDateTime>::none() clears the pause end, while isPaused and the name stay as they
    // were.
    const AppSettings cleared = original.copyWith({.pausedUntil = Replace<QDateTime>::none()});
    EXPECT_EQ(cleared.pausedUntil, std::nullopt);
    EXPECT_TRUE(cleared.isPaused);
    EXPECT_EQ(cleared.userName, QStringLiteral("Sam"));

    const AppSettings renamed =
        original.copyWith({.flashDurationMs = std::nullopt, .userName = std::nullopt});
    EXPECT_EQ(renamed, original);
}

TEST(AppSettings, InitialRecordHoldsThePreLoadValues) {
    const AppSettings initial;
    EXPECT_EQ(initial.activeHoursStart, (TimeOfDay{7, 0}));
    EXPECT_EQ(initial.activeHoursEnd, (TimeOfDay{23, 0}));
    EXPECT_EQ(initial.activeDays, (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(initial.intensity, Intensity::medium);
    EXPECT_EQ(initial.flashPosition, FlashPosition::middleCenter);
    EXPECT_EQ(initial.ttsVoice, TTSVoice::whisper);
    // No pause end is set before settings are loaded.
    EXPECT_FALSE(initial.pausedUntil);
}

namespace {

// Each table's row i must describe value i, since a value's texts are found by position.
template <typename Rows> void expectRowsInValueOrder(const Rows& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(rows[i].value), i);
}

} // namespace

TEST(SettingsEnums, TablesAreInValueOrder) {
    expectRowsInValueOrder(kIntensityRows);
    expectRowsInValueOrder(kFlashDurationPresetRows);
    expectRowsInValueOrder(kFlashPositionRows);
    expectRowsInValueOrder(kPerspectiveRows);
    expectRowsInValueOrder(kMonitorModeRows);
    expectRowsInValueOrder(kGoalCategoryRows);
    expectRowsInValueOrder(kTTSVoiceRows);
}

TEST(SettingsEnums, PersistedTextsReadBackExactly) {
    EXPECT_EQ(intensityFromLabel(QStringLiteral("High")), Intensity::high);
    // Labels match case-sensitively, so "high" finds nothing.
    EXPECT_EQ(intensityFromLabel(QStringLiteral("high")), std::nullopt);
    EXPECT_EQ(flashPositionFromCode(QStringLiteral("RND")), FlashPosition::random);
    // Positions are found by their code ("RND"), not by their label ("Center").
    EXPECT_EQ(flashPositionFromCode(QStringLiteral("Center")), std::nullopt);
    EXPECT_EQ(perspectiveFromId(QStringLiteral("second_person")), Perspective::secondPerson);
    EXPECT_EQ(monitorModeFromId(QStringLiteral("specific")), MonitorMode::specific);
    EXPECT_EQ(goalCategoryFromId(QStringLiteral("relationships")), GoalCategory::relationships);
    // "ai_generated" is not one of the categories.
    EXPECT_EQ(goalCategoryFromId(QStringLiteral("ai_generated")), std::nullopt);
    EXPECT_EQ(ttsVoiceFromId(QStringLiteral("warm")), TTSVoice::warm);
    // An unknown voice id falls back to whisper instead of giving no value.
    EXPECT_EQ(ttsVoiceFromId(QStringLiteral("Warm")), TTSVoice::whisper);

    // These check a row's minutes, milliseconds, label and description texts directly.
    EXPECT_EQ(baseMinutes(Intensity::minimal), 45);
    EXPECT_EQ(milliseconds(FlashDurationPreset::rapid), 25);
    EXPECT_EQ(label(FlashPosition::middleCenter), QStringLiteral("Center"));
    EXPECT_EQ(label(GoalCategory::confidence), QStringLiteral("Confidence & Self-Trust"));
    EXPECT_EQ(description(TTSVoice::calm), QStringLiteral("Soothing, meditation-style"));
}
