#pragma once

#include <QCoroTask>
#include <QSqlDatabase>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

struct sqlite3;

namespace brevola {

// While it lives, the database's write-ahead log is copied back into the file on a thread
// of its own, through a connection of its own, instead of inside a commit on the window's
// thread: during a long import that copy takes a fifth of a second now and then, which
// the window would spend frozen. Each commit of the import asks for one with afterCommit();
// requests made while one runs are served by the next.
class BackgroundCheckpoint {
public:
    // How many pages of log a connection lets gather before it copies them back itself.
    static constexpr int kAutomaticPages = 10000;

    // Once the log holds more than restartAfterPages, afterCommit() waits for it to be
    // copied back whole, so the next commit starts it afresh.
    BackgroundCheckpoint(QSqlDatabase database, const QString& path,
                         int restartAfterPages = kAutomaticPages);
    // Waits for a copy under way, and gives the copying back to the connection.
    ~BackgroundCheckpoint();
    BackgroundCheckpoint(const BackgroundCheckpoint&) = delete;
    BackgroundCheckpoint& operator=(const BackgroundCheckpoint&) = delete;

    // Asks for a copy of what the last commit wrote. SQLite starts the log afresh only when a
    // commit finds it copied back whole, which a copy running beside a steady stream of
    // commits never achieves: so when the log has grown long this waits, without blocking
    // the thread, for the copy to finish before the caller commits again.
    QCoro::Task<void> afterCommit();

private:
    void run();

    QSqlDatabase database_;
    const int restartAfterPages_;
    // None when the file could not be opened a second time: the commits then copy as before.
    sqlite3* connection_ = nullptr;
    std::mutex mutex_;
    std::condition_variable wake_;
    // Requests counted as they come; a pass serves every request made before it began.
    std::uint64_t requested_ = 0;
    std::atomic<std::uint64_t> served_ = 0;
    // The log's length, in pages, as the last pass found it.
    std::atomic<int> logPages_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace brevola
