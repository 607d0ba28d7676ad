/*
 * Tests that coroutines waiting in Timers::sleep always come to an end. When the timers object is
 * destroyed while a sleep waits, the sleep throws SleepCancelled, for QtTimers and FakeTimers
 * alike. A coroutine that catches that cancel and sleeps again must be ended as well. While the
 * timers live, FakeTimers::advance wakes each sleep when its time comes.
 */
#include "core/timers.h"
#include "support/fake_clock.h"
#include "support/fake_timers.h"

#include <gtest/gtest.h>

#include <memory>

using namespace brevola;
using namespace std::chrono_literals;

namespace {

// A flash's shape: wait, and wait again, as long as nothing stops it.
QCoro::Task<void> sleepTwice(Timers& timers, int& wokeUp, bool& cancelled) {
    // wokeUp counts completed sleeps, so after a cancel its value shows which sleep was
    // interrupted.
    try {
        co_await timers.sleep(1h);
        ++wokeUp;
        co_await timers.sleep(1h);
        ++wokeUp;
    } catch (const SleepCancelled&) {
        cancelled = true;
    }
}

TEST(Timers, ASleepStillWaitingWhenTheTimersGoEndsItsCoroutine) {
    // Otherwise the coroutine, with everything it holds, is never freed.
    test::FakeClock clock(test::localTime(2025, 3, 14, 9, 0));
    // The unary plus turns each captureless lambda into a plain function pointer, so both have one
    // type and fit one initializer list.
    const auto makers = {
        +[](test::FakeClock&) -> std::unique_ptr<Timers> { return std::make_unique<QtTimers>(); },
        +[](test::FakeClock& clock) -> std::unique_ptr<Timers> {
            return std::make_unique<test::FakeTimers>(clock);
        },
    };
    for (const auto make : makers) {
        std::unique_ptr<Timers> timers = make(clock);
        int wokeUp = 0;
        bool cancelled = false;
        QCoro::Task<void> waiting = sleepTwice(*timers, wokeUp, cancelled);
        EXPECT_FALSE(waiting.isReady());
        // Destroying the timers while the first sleep waits resumes it at once with
        // SleepCancelled, so the task is ready with no wake-ups.
        timers.reset();
        EXPECT_TRUE(cancelled);
        EXPECT_EQ(wokeUp, 0);
        EXPECT_TRUE(waiting.isReady());
    }
}

TEST(Timers, ACoroutineThatSleepsAgainAfterTheCancelEndsToo) {
    test::FakeClock clock(test::localTime(2025, 3, 14, 9, 0));
    auto timers = std::make_unique<test::FakeTimers>(clock);
    int wokeUp = 0;
    bool cancelled = false;
    // Swallows the first cancel and waits once more, as a careless caller might.
    auto stubborn = [](Timers& timers, int& wokeUp, bool& cancelled) -> QCoro::Task<void> {
        try {
            co_await timers.sleep(1h);
        } catch (const SleepCancelled&) {
        }
        co_await sleepTwice(timers, wokeUp, cancelled);
    };
    QCoro::Task<void> waiting = stubborn(*timers, wokeUp, cancelled);
    // Resetting cancels the first sleep; the coroutine then starts a new sleep on the timers being
    // torn down, and that sleep must be cancelled as well, or the task would never become ready.
    timers.reset();
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(waiting.isReady());
}

TEST(Timers, SleepsEndInTimeWhileTheTimersLast) {
    test::FakeClock clock(test::localTime(2025, 3, 14, 9, 0));
    test::FakeTimers timers(clock);
    int wokeUp = 0;
    bool cancelled = false;
    QCoro::Task<void> waiting = sleepTwice(timers, wokeUp, cancelled);
    // Each hour advanced fires the one pending sleep, so wokeUp steps from 0 to 1 to 2.
    timers.advance(1h);
    EXPECT_EQ(wokeUp, 1);
    timers.advance(1h);
    EXPECT_EQ(wokeUp, 2);
    EXPECT_FALSE(cancelled);
    EXPECT_TRUE(waiting.isReady());
}

} // namespace
