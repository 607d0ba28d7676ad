#include "support/fake_timers.h"

#include <QCoreApplication>

namespace brevola::test {

class FakeTimers::Handle final : public TimerHandle {
public:
    Handle(std::map<int, Pending>& pending, int id) : pending_(pending), id_(id) {}
    ~Handle() override { pending_.erase(id_); }

private:
    std::map<int, Pending>& pending_;
    int id_;
};

std::unique_ptr<TimerHandle> FakeTimers::start(std::chrono::milliseconds delay, bool repeat,
                                               std::function<void()> callback) {
    const int id = nextId_++;
    pending_[id] = {clock_.nowMs() + delay.count(), delay.count(), repeat, std::move(callback)};
    return std::make_unique<Handle>(pending_, id);
}

void FakeTimers::advance(std::chrono::milliseconds duration) {
    const qint64 target = clock_.nowMs() + duration.count();
    settle();
    for (;;) {
        auto earliest = pending_.end();
        for (auto it = pending_.begin(); it != pending_.end(); ++it)
            if (it->second.dueMs <= target &&
                (earliest == pending_.end() || it->second.dueMs < earliest->second.dueMs))
                earliest = it;
        if (earliest == pending_.end())
            break;
        Pending& timer = earliest->second;
        clock_.set(QDateTime::fromMSecsSinceEpoch(std::max(timer.dueMs, clock_.nowMs())));
        // Copy: the callback may cancel or replace its own timer.
        const std::function<void()> callback = timer.callback;
        if (timer.repeat)
            timer.dueMs += std::max<qint64>(timer.periodMs, 1);
        else
            pending_.erase(earliest);
        callback();
        settle();
    }
    clock_.set(QDateTime::fromMSecsSinceEpoch(target));
    settle();
}

void FakeTimers::settle() {
    for (int round = 0; round < 20; ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

std::optional<qint64> FakeTimers::nextOneShotIn() const {
    std::optional<qint64> soonest;
    for (const auto& [id, timer] : pending_)
        if (!timer.repeat && (!soonest || timer.dueMs - clock_.nowMs() < *soonest))
            soonest = timer.dueMs - clock_.nowMs();
    return soonest;
}

} // namespace brevola::test
