#include "services/unawaited_task.h"

#include <QDebug>

#include <exception>

namespace brevola {

namespace {

QCoro::Task<void> logFailure(QCoro::Task<void> task, QString tag, QString what) {
    try {
        co_await task;
    } catch (const std::exception& error) {
        qWarning().noquote() << tag << what << "failed:" << error.what();
    } catch (...) {
        qWarning().noquote() << tag << what << "failed with an unknown error";
    }
}

} // namespace

void runUnawaited(QCoro::Task<void> task, const QString& tag, const QString& what) {
    // The returned task is dropped at once; the coroutine keeps running on the event loop.
    logFailure(std::move(task), tag, what);
}

} // namespace brevola
