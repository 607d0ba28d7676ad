#include "services/flash/pause_choice.h"
#include "support/fake_clock.h"

#include <gtest/gtest.h>

using namespace brevola;
using namespace brevola::test;

// The window's menu and the tray both pause through here. ctest runs this again in
// Europe/London, where the last two rows span a night whose clocks change.
TEST(PauseChoice, UntilTomorrowEndsAtNineOnTheNextCalendarDay) {
    const struct {
        const char* what;
        QDateTime now;
        QDateTime end;
    } rows[] = {
        {"before nine", localTime(2025, 3, 14, 8, 0), localTime(2025, 3, 15, 9, 0)},
        {"after midnight", localTime(2025, 3, 14, 1, 0), localTime(2025, 3, 15, 9, 0)},
        {"the last minute of the year", localTime(2025, 12, 31, 23, 59),
         localTime(2026, 1, 1, 9, 0)},
        {"the end of February", localTime(2025, 2, 28, 8, 0), localTime(2025, 3, 1, 9, 0)},
        {"clocks go forward overnight", localTime(2025, 3, 29, 22, 0),
         localTime(2025, 3, 30, 9, 0)},
        {"clocks go back overnight", localTime(2025, 10, 25, 22, 0), localTime(2025, 10, 26, 9, 0)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const std::optional<std::chrono::milliseconds> duration =
            pauseDuration(PauseChoice::untilTomorrow, row.now);
        ASSERT_TRUE(duration.has_value());
        EXPECT_EQ(row.now.addMSecs(duration->count()), row.end);
    }
}
