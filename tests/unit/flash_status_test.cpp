/*
 * Table test for currentFlashStatus. Each row sets the pause flag, pause end, screen recording,
 * auto-pause and active days on settings whose active hours are 9:00 to 18:00, then checks the one
 * status reported and whether the pause end is passed back. The rows fix the precedence: an
 * inactive day wins over being outside the hours, and sharing the screen wins over a pause only
 * when auto-pause is on. A timed pause whose end equals now counts as indefinite and reports no
 * end.
 */
#include "models/app_settings.h"
#include "services/flash/flash_status.h"
#include "support/fake_clock.h"

#include <gtest/gtest.h>

using namespace brevola;
using namespace brevola::test;

namespace {

// 10 March 2025 is a Monday, 15 March a Saturday.
struct StatusRow {
    const char* name;
    QDateTime now;
    bool paused;
    std::optional<QDateTime> pausedUntil;
    bool recording;
    bool autoPause;
    QList<int> days;
    AffirmationStatus expected;
    // Whether pausedUntil is expected back; when false the status must report no end.
    bool reportsEnd;
};

TEST(FlashStatus, OneStateWithTheOrderOfPrecedenceOfTheBanner) {
    const QDateTime monday = localTime(2025, 3, 10, 12, 54, 30);
    const QDateTime twoPm = localTime(2025, 3, 10, 14, 0);
    const QList<int> everyDay{1, 2, 3, 4, 5, 6, 7};
    const QList<int> weekdays{1, 2, 3, 4, 5};
    const std::vector<StatusRow> rows = {
        {"flashing", monday, false, {}, false, true, everyDay, AffirmationStatus::active, false},
        {"timed pause", monday, true, twoPm, false, true, everyDay,
         AffirmationStatus::pausedWithTimer, true},
        {"pause until resumed",
         monday,
         true,
         {},
         false,
         true,
         everyDay,
         AffirmationStatus::pausedIndefinitely,
         false},
        {"timed pause run out, not yet ended", twoPm, true, twoPm, false, true, everyDay,
         AffirmationStatus::pausedIndefinitely, false},
        {"sharing wins over a pause", monday, true, twoPm, true, true, everyDay,
         AffirmationStatus::screenRecording, true},
        {"sharing ignored without auto-pause", monday, true, twoPm, true, false, everyDay,
         AffirmationStatus::pausedWithTimer, true},
        {"before the active hours",
         localTime(2025, 3, 10, 7, 30),
         false,
         {},
         false,
         true,
         everyDay,
         AffirmationStatus::outsideActiveHours,
         false},
        {"after the active hours",
         localTime(2025, 3, 10, 19, 0),
         false,
         {},
         false,
         true,
         everyDay,
         AffirmationStatus::outsideActiveHours,
         false},
        {"not an active day, even outside the hours",
         localTime(2025, 3, 15, 7, 30),
         false,
         {},
         false,
         true,
         weekdays,
         AffirmationStatus::inactiveWeekday,
         false},
    };
    for (const StatusRow& row : rows) {
        SCOPED_TRACE(row.name);
        AppSettings settings;
        settings.activeHoursStart = {9, 0};
        settings.activeHoursEnd = {18, 0};
        settings.activeDays = row.days;
        settings.isPaused = row.paused;
        settings.pausedUntil = row.pausedUntil;
        settings.autoPauseRecording = row.autoPause;
        // The status is judged at the row's own time through a FakeClock.
        const FlashStatus status = currentFlashStatus(settings, row.recording, FakeClock(row.now));
        EXPECT_EQ(status.status, row.expected);
        // The pause flag is passed through unchanged whatever status wins.
        EXPECT_EQ(status.paused, row.paused);
        EXPECT_EQ(status.pausedUntil, row.reportsEnd ? row.pausedUntil : std::nullopt);
    }
}

} // namespace
