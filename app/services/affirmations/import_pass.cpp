/*
 * Runs one read of an import file on a worker thread and hands its batches to a coroutine on the
 * object's thread through a queue guarded by mutex_. The worker's hand() blocks on room_ while
 * kQueuedBatches batches wait; next() pops one and wakes it, and with nothing queued suspends
 * through Arrival until tellTaker() posts a resumption to the object's thread. At the end the
 * worker stores the tally and any failure under the lock and sets ended_, which next() turns into
 * none or a rethrow. The destructor sets stopping_, so the worker throws Stopped at its next
 * progress report or hand(), and then joins it.
 */
#include "services/affirmations/import_pass.h"

#include <QTimer>

#include <utility>

namespace brevola {

// Skips suspending when a batch or the end is already there; otherwise stores the handle for
// tellTaker() to resume.
class ImportPass::Arrival {
public:
    explicit Arrival(ImportPass& pass) : pass_(pass) {}
    bool await_ready() const {
        const std::scoped_lock lock(pass_.mutex_);
        return !pass_.queue_.empty() || pass_.ended_;
    }
    // tellTaker()'s lambda is queued to the object's thread, so when the taker runs there it reads
    // waiting_ only after this has stored it.
    void await_suspend(std::coroutine_handle<> waiting) {
        const std::scoped_lock lock(pass_.mutex_);
        pass_.waiting_ = waiting;
    }
    void await_resume() const noexcept {}

private:
    ImportPass& pass_;
};

// The worker starts at once, so reading runs ahead of the first next(); the arguments are captured
// by value.
ImportPass::ImportPass(const QString& path, ImportFormat format, Purpose purpose, QObject* parent)
    : QObject(parent),
      worker_(QThread::create([this, path, format, purpose] { read(path, format, purpose); })) {
    worker_->start();
}

// stopping_ is set under the lock before notify_all, so a worker waiting in hand() sees it; wait()
// returns only after read() has ended.
ImportPass::~ImportPass() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    room_.notify_all();
    worker_->wait();
}

void ImportPass::read(const QString& path, ImportFormat format, Purpose purpose) {
    // The progress callback is also the stop check: throwing Stopped unwinds streamEntries without
    // a result.
    const AffirmationImport::ReadProgress progress = [this](qint64 done, qint64 total) {
        {
            const std::scoped_lock lock(mutex_);
            if (stopping_)
                throw Stopped{};
        }
        emit progressed(done, total);
    };
    // A counting pass drops every batch, so nothing is queued and only the tally is kept.
    auto take = [this, purpose](auto&& batch) {
        if (purpose == Purpose::deliver)
            hand(ImportBatch(std::move(batch)));
    };
    AffirmationImport::Tally tally;
    std::exception_ptr failure;
    try {
        if (format == ImportFormat::json)
            tally = AffirmationJson::streamEntries(path, kBatchSize, take, progress);
        else
            tally = AffirmationImport::streamEntries(path, format, kBatchSize, take, progress);
    } catch (const Stopped&) {
    } catch (...) {
        // Kept to be rethrown by next() on the object's thread.
        failure = std::current_exception();
    }
    {
        // Set together, so next() never sees ended_ without the tally and failure.
        const std::scoped_lock lock(mutex_);
        tally_ = tally;
        failure_ = failure;
        ended_ = true;
    }
    tellTaker();
}

void ImportPass::hand(ImportBatch&& batch) {
    {
        std::unique_lock lock(mutex_);
        // With 4 batches queued the worker sleeps here until next() pops one and calls notify_one,
        // or the pass is deleted.
        room_.wait(lock, [this] { return stopping_ || queue_.size() < kQueuedBatches; });
        if (stopping_)
            throw Stopped{};
        queue_.push_back(std::move(batch));
    }
    tellTaker();
}

void ImportPass::tellTaker() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            std::coroutine_handle<> waiting;
            {
                const std::scoped_lock lock(mutex_);
                waiting = std::exchange(waiting_, {});
            }
            // Resumed from a timer of its own rather than from within this object's event:
            // the taker may delete the pass as it goes on.
            if (waiting)
                QTimer::singleShot(0, [waiting] { waiting.resume(); });
        },
        Qt::QueuedConnection);
}

QCoro::Task<std::optional<ImportBatch>> ImportPass::next() {
    while (true) {
        {
            const std::scoped_lock lock(mutex_);
            if (!queue_.empty()) {
                ImportBatch batch = std::move(queue_.front());
                queue_.pop_front();
                room_.notify_one();
                co_return std::optional<ImportBatch>(std::move(batch));
            }
            if (ended_) {
                // A failure surfaces only after every batch queued before it has been taken.
                if (failure_)
                    std::rethrow_exception(failure_);
                co_return std::nullopt;
            }
        }
        // After resuming, the loop checks the queue again.
        co_await Arrival(*this);
    }
}

QCoro::Task<AffirmationImport::Tally> ImportPass::finish() {
    // No co_await in the loop's condition: GCC 12 mishandles the temporary task there.
    while (true) {
        // A counting pass queues nothing, so this loop only waits for the end or the failure.
        const std::optional<ImportBatch> batch = co_await next();
        if (!batch)
            break;
    }
    co_return tally();
}

AffirmationImport::Tally ImportPass::tally() const {
    const std::scoped_lock lock(mutex_);
    return tally_;
}

} // namespace brevola
