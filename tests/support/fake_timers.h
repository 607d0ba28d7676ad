#pragma once

#include "core/timers.h"
#include "support/fake_clock.h"

#include <map>

namespace brevola::test {

// Timers that fire only when the test moves the fake clock forward. Between firings the
// Qt event loop is drained, so queued channel calls and replies go through.
class FakeTimers final : public Timers {
public:
    explicit FakeTimers(FakeClock& clock) : clock_(clock) {}
    ~FakeTimers() override { cancelSleeps(); }

    std::unique_ptr<TimerHandle> start(std::chrono::milliseconds delay, bool repeat,
                                       std::function<void()> callback) override;

    // Moves the clock forward, firing every timer that falls due on the way, in order.
    void advance(std::chrono::milliseconds duration);
    // Lets queued calls and replies run without moving the clock.
    static void settle();
    // Milliseconds until the earliest pending one-shot timer, if any.
    std::optional<qint64> nextOneShotIn() const;
    int pendingCount() const { return static_cast<int>(pending_.size()); }

private:
    struct Pending {
        qint64 dueMs;
        qint64 periodMs;
        bool repeat;
        std::function<void()> callback;
    };
    class Handle;

    FakeClock& clock_;
    std::map<int, Pending> pending_;
    int nextId_ = 0;
};

} // namespace brevola::test
