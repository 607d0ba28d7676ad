#include "core/unawaited_task.h"

#include "core/interrupted_by_shutdown.h"

#include <exception>

namespace brevola {

namespace {

// The category lives for the whole process (Q_LOGGING_CATEGORY keeps a static), so the
// coroutine may hold on to it.
QCoro::Task<void> logFailure(QCoro::Task<void> task, const QLoggingCategory& category, QString tag,
                             QString what) {
    try {
        co_await task;
    } catch (const InterruptedByShutdown&) {
        // Cut short because the program is shutting down, which is no failure.
    } catch (const std::exception& error) {
        qCWarning(category).noquote() << tag << what << "failed:" << error.what();
    } catch (...) {
        qCWarning(category).noquote() << tag << what << "failed with an unknown error";
    }
}

} // namespace

void runUnawaited(QCoro::Task<void> task, const QLoggingCategory& category, const QString& tag,
                  const QString& what) {
    // The returned task is dropped at once; the coroutine keeps running on the event loop.
    logFailure(std::move(task), category, tag, what);
}

} // namespace brevola
