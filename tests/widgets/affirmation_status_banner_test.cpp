/*
 * Checks the status banner's title, subtitle and Resume button against real settings, the overlay
 * service and a clock the fixture pins, along with the free functions that format start times and
 * day lists. Each case moves the clock or changes settings and then calls refresh, so the texts
 * are read only after a refresh rather than after waiting on the banner's own timer.
 */
#include "gui_test_base.h"
#include "services/overlay_service.h"
#include "services/settings_service.h"
#include "support/wait_for.h"
#include "widgets/affirmation_status.h"
#include "widgets/affirmation_status_banner.h"

#include <QPushButton>

using namespace brevola;
using namespace brevola::test;
using namespace std::chrono_literals;

namespace {

// The banner on real settings with the clock pinned; Monday 10 March 2025 unless moved.
class AffirmationStatusBannerTest : public GuiTestBase {
protected:
    // The banner reads all three services and never writes them except through its Resume button.
    AffirmationStatusBanner banner{stack.settings, stack.overlay, stack.clock, &window};
};

TEST_F(AffirmationStatusBannerTest, TimedPauseCountsDownInWholeUnits) {
    stack.clock.set(localTime(2025, 3, 10, 12, 0));
    // The pause is set at 12:00, so it runs out at 14:00; each case's time left is measured from
    // that moment.
    stack.settings.pause(2h);
    // Traced: 12:54:30 leaves 1 h 5 min 30 s, shown as "1 hr 5 min"; 13:56:50 leaves 3 min 10 s
    // and keeps the seconds; 13:47:30 leaves 12 min 30 s and drops them.
    const struct {
        QDateTime now;
        const char* subtitle;
    } cases[] = {
        {localTime(2025, 3, 10, 12, 54, 30), "Resuming in 1 hr 5 min"},
        {localTime(2025, 3, 10, 13, 0, 0), "Resuming in 1 hr"},
        {localTime(2025, 3, 10, 13, 56, 50), "Resuming in 3 min 10 sec"},
        {localTime(2025, 3, 10, 13, 47, 30), "Resuming in 12 min"},
        {localTime(2025, 3, 10, 13, 59, 15), "Resuming in 45 sec"},
        // Run out, but the scheduler has not ended the pause yet.
        {localTime(2025, 3, 10, 14, 0, 1), "Tap Resume to start again"},
    };
    for (const auto& c : cases) {
        stack.clock.set(c.now);
        banner.refresh();
        EXPECT_EQ(banner.title(), QStringLiteral("Affirmations paused"));
        EXPECT_EQ(banner.subtitle(), QString::fromUtf8(c.subtitle)) << c.subtitle;
        EXPECT_TRUE(banner.resumeButton().isVisibleTo(&banner));
    }
    // A real click on Resume must end the pause in settings, and the banner's status must go back
    // to active.
    QTest::mouseClick(&banner.resumeButton(), Qt::LeftButton);
    EXPECT_FALSE(stack.settings.settings().isPaused);
    EXPECT_EQ(banner.info().status, AffirmationStatus::active);
}

// Days are numbered 1 for Monday to 7 for Sunday, as the "Mon–Fri" case shows. The Saturday case
// resumes Monday and the Sunday case tomorrow; {5, 3, 1} is listed in week order whatever order it
// is given in. 7:30 falls before the 9:00 start, and 19:00 falls after the 18:00 end, so that case
// resumes the next day.
TEST_F(AffirmationStatusBannerTest, ScheduleTextsNameTheNextStart) {
    const struct {
        QList<int> days;
        QDateTime now;
        const char* title;
        const char* subtitle;
    } cases[] = {
        {{1, 2, 3, 4, 5},
         localTime(2025, 3, 15, 10, 0),
         "Not scheduled today",
         "Runs Mon–Fri • Resumes Monday"},
        {{1, 2, 3, 4, 5},
         localTime(2025, 3, 16, 10, 0),
         "Not scheduled today",
         "Runs Mon–Fri • Resumes tomorrow"},
        {{5, 3, 1},
         localTime(2025, 3, 11, 10, 0),
         "Not scheduled today",
         "Runs Mon, Wed, Fri • Resumes tomorrow"},
        {{6, 7},
         localTime(2025, 3, 10, 10, 0),
         "Not scheduled today",
         "Runs weekends • Resumes Saturday"},
        {{1, 2, 3, 4, 5, 6, 7},
         localTime(2025, 3, 10, 7, 30),
         "Outside active hours",
         "Will start at 9:00 AM"},
        {{1, 2, 3, 4, 5, 6, 7},
         localTime(2025, 3, 10, 19, 0),
         "Outside active hours",
         "Resumes tomorrow at 9:00 AM"},
    };
    // Hours are set once, before the loop, and hold for every case.
    stack.settings.setActiveHours({9, 0}, {18, 0});
    for (const auto& c : cases) {
        stack.settings.setActiveDays(c.days);
        stack.clock.set(c.now);
        banner.refresh();
        EXPECT_EQ(banner.title(), QString::fromUtf8(c.title)) << c.subtitle;
        EXPECT_EQ(banner.subtitle(), QString::fromUtf8(c.subtitle));
        // Resume appears only for a pause, never for schedule states.
        EXPECT_FALSE(banner.resumeButton().isVisibleTo(&banner));
    }
}

TEST(AffirmationStatusTexts, ClockAndDays) {
    // Hour 0 reads as 12 AM and hour 12 as 12 PM.
    EXPECT_EQ(startTimeText({0, 5}), QStringLiteral("12:05 AM"));
    EXPECT_EQ(startTimeText({12, 0}), QStringLiteral("12:00 PM"));
    EXPECT_EQ(startTimeText({18, 30}), QStringLiteral("6:30 PM"));
    EXPECT_EQ(daysSummary({1, 2, 3, 4, 5, 6, 7}), QStringLiteral("every day"));
    EXPECT_EQ(daysSummary({1, 2, 3, 4, 6}), QStringLiteral("Mon, Tue, Wed, Thu, Sat"));
    // An empty day list has no next day, so the text falls back to "soon"; a list holding only
    // today's number names today.
    EXPECT_EQ(nextActiveDay({}, 3), QStringLiteral("soon"));
    EXPECT_EQ(nextActiveDay({3}, 3), QStringLiteral("Wednesday"));
}

TEST_F(AffirmationStatusBannerTest, ActiveTakesNoSpaceAndTheTimerRunsOnlyWhileShown) {
    EXPECT_EQ(banner.info().status, AffirmationStatus::active);
    window.show();
    banner.show();
    EXPECT_TRUE(banner.isTicking());
    // While active the banner asks for no height, so it takes no room in a layout.
    EXPECT_EQ(banner.sizeHint().height(), 0);
    banner.hide();
    EXPECT_FALSE(banner.isTicking());
}

TEST_F(AffirmationStatusBannerTest, ScreenSharingWinsOverAPause) {
    stack.settings.pause();
    stack.host.answer(QStringLiteral("isScreenBeingRecorded"), true);
    test::waitFor(stack.overlay.start());
    // While paused the overlay checks for recording only once per this period, so the fake timers
    // are moved past one period to trigger a check.
    stack.timers.advance(OverlayService::kPausedRecordingPollPeriod); // while paused it asks seldom
    // eventually polls, since the check's answer arrives asynchronously.
    ASSERT_TRUE(eventually([&] { return stack.overlay.isRecording(); }));
    banner.refresh();
    EXPECT_EQ(banner.title(), QStringLiteral("Screen sharing detected"));
    EXPECT_EQ(banner.subtitle(), QStringLiteral("Affirmations paused for privacy"));
    EXPECT_FALSE(banner.resumeButton().isVisibleTo(&banner));
    // The overlay is stopped so its polling does not outlive the test.
    test::waitFor(stack.overlay.stop());
}

} // namespace
