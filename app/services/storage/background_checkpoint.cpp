#include "services/storage/background_checkpoint.h"

#include "core/logging.h"

#include <QCoroTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace brevola {
namespace {

void setAutomaticPages(const QSqlDatabase& database, int pages) {
    QSqlQuery pragma(database);
    if (!pragma.exec(QStringLiteral("PRAGMA wal_autocheckpoint = %1").arg(pages)))
        qCWarning(lcStorage).noquote()
            << "[StorageService] Cannot set the log's copy-back size:" << pragma.lastError().text();
}

} // namespace

BackgroundCheckpoint::BackgroundCheckpoint(QSqlDatabase database, const QString& path,
                                           int restartAfterPages)
    : database_(std::move(database)), restartAfterPages_(restartAfterPages) {
    // A connection learns that the file keeps a write-ahead log only once it has read from
    // it; until then a checkpoint through it does nothing at all.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &connection_, SQLITE_OPEN_READWRITE,
                        nullptr) != SQLITE_OK ||
        sqlite3_exec(connection_, "PRAGMA journal_mode", nullptr, nullptr, nullptr) != SQLITE_OK) {
        qCWarning(lcStorage).noquote() << "[StorageService] No second connection for copying "
                                          "the log back; the import's commits do it:"
                                       << sqlite3_errmsg(connection_);
        sqlite3_close(connection_);
        connection_ = nullptr;
        return;
    }
    setAutomaticPages(database_, 0);
    worker_ = std::thread([this] { run(); });
}

BackgroundCheckpoint::~BackgroundCheckpoint() {
    if (!connection_)
        return;
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
    sqlite3_close(connection_);
    setAutomaticPages(database_, kAutomaticPages);
}

QCoro::Task<void> BackgroundCheckpoint::afterCommit() {
    if (!connection_)
        co_return;
    std::uint64_t ticket = 0;
    {
        const std::scoped_lock lock(mutex_);
        ticket = ++requested_;
    }
    wake_.notify_one();
    if (logPages_ <= restartAfterPages_)
        co_return;
    // Short sleeps rather than a signal: this only happens every few thousand pages.
    while (served_ < ticket)
        co_await QCoro::sleepFor(std::chrono::milliseconds(2));
}

void BackgroundCheckpoint::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return requested_ > served_ || stopping_; });
        // A request still open when stopping is served first: the last batch's log too.
        if (requested_ == served_)
            return;
        const std::uint64_t serving = requested_;
        lock.unlock();
        // Passive: it copies what no reader still needs and never waits for the writer.
        int logPages = 0;
        const int result = sqlite3_wal_checkpoint_v2(connection_, nullptr,
                                                     SQLITE_CHECKPOINT_PASSIVE, &logPages, nullptr);
        if (result != SQLITE_OK && result != SQLITE_BUSY)
            qCWarning(lcStorage).noquote()
                << "[StorageService] Copying the log back failed:" << sqlite3_errmsg(connection_);
        logPages_ = logPages;
        lock.lock();
        served_ = serving;
    }
}

} // namespace brevola
