#pragma once

#include "core/interrupted_by_shutdown.h"

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <list>
#include <memory>

namespace brevola {

// A pending timer; destroying the handle cancels it.
class TimerHandle {
public:
    virtual ~TimerHandle() = default;
};

// Thrown into a coroutine whose sleep can no longer end because its timers are going away.
class SleepCancelled : public InterruptedByShutdown {
public:
    SleepCancelled() : InterruptedByShutdown("the timers stopped during a wait") {}
};

// The one source of timers and waits for the scheduler, so tests can drive time by hand.
class Timers {
public:
    virtual ~Timers();

    // Calls back once after the delay, or every period when repeating.
    virtual std::unique_ptr<TimerHandle> start(std::chrono::milliseconds delay, bool repeat,
                                               std::function<void()> callback) = 0;

    // Resumes the awaiting coroutine after the delay. Throws SleepCancelled when the
    // timers are destroyed first, so the coroutine ends instead of waiting for ever.
    QCoro::Task<void> sleep(std::chrono::milliseconds delay);

protected:
    // Ends every sleep still waiting, and any started meanwhile, with SleepCancelled. Each
    // implementation calls it first in its destructor, while it can still start timers.
    void cancelSleeps();

private:
    class Sleep;
    std::list<Sleep*> sleeping_;
    bool cancelling_ = false;
};

// Timers on the Qt event loop, precise to the millisecond.
class QtTimers final : public Timers {
public:
    ~QtTimers() override;

    std::unique_ptr<TimerHandle> start(std::chrono::milliseconds delay, bool repeat,
                                       std::function<void()> callback) override;
};

} // namespace brevola
