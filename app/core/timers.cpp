#include "core/timers.h"

#include <QTimer>

#include <coroutine>

namespace brevola {
namespace {

class QtTimerHandle final : public TimerHandle {
public:
    QtTimerHandle(std::chrono::milliseconds delay, bool repeat, std::function<void()> callback) {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setSingleShot(!repeat);
        // The callback runs on a later turn, so it may safely drop this very handle;
        // once the handle is gone a queued callback is dropped with it.
        QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(callback),
                         Qt::QueuedConnection);
        timer_.start(delay);
    }

private:
    QTimer timer_;
};

} // namespace

class Timers::Sleep {
public:
    Sleep(Timers& timers, std::chrono::milliseconds delay) : timers_(timers), delay_(delay) {}
    // Moved only before it waits, while nothing points at it yet.
    Sleep(Sleep&&) = default;
    Sleep& operator=(Sleep&&) = delete;
    ~Sleep() {
        if (registered_)
            timers_.sleeping_.erase(position_);
    }

    bool await_ready() const noexcept { return timers_.cancelling_; }
    void await_suspend(std::coroutine_handle<> waiting) {
        waiting_ = waiting;
        handle_ = timers_.start(delay_, false, [this] { wake(); });
        position_ = timers_.sleeping_.insert(timers_.sleeping_.end(), this);
        registered_ = true;
    }
    void await_resume() const {
        if (cancelled_ || timers_.cancelling_)
            throw SleepCancelled();
    }

    void cancel() {
        cancelled_ = true;
        wake();
    }

private:
    void wake() {
        timers_.sleeping_.erase(position_);
        registered_ = false;
        handle_.reset();
        waiting_.resume();
    }

    Timers& timers_;
    std::chrono::milliseconds delay_;
    std::unique_ptr<TimerHandle> handle_;
    std::coroutine_handle<> waiting_;
    std::list<Sleep*>::iterator position_;
    bool registered_ = false;
    bool cancelled_ = false;
};

Timers::~Timers() = default;

QCoro::Task<void> Timers::sleep(std::chrono::milliseconds delay) {
    co_await Sleep(*this, delay);
}

void Timers::cancelSleeps() {
    cancelling_ = true;
    // Each cancelled coroutine runs on until its next wait or its end; a sleep it starts
    // now ends at once, so the list drains.
    while (!sleeping_.empty())
        sleeping_.front()->cancel();
}

QtTimers::~QtTimers() {
    cancelSleeps();
}

std::unique_ptr<TimerHandle> QtTimers::start(std::chrono::milliseconds delay, bool repeat,
                                             std::function<void()> callback) {
    return std::make_unique<QtTimerHandle>(delay, repeat, std::move(callback));
}

} // namespace brevola
