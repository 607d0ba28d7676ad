#pragma once

#include <QSqlDatabase>
#include <QString>

#include <condition_variable>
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

    BackgroundCheckpoint(QSqlDatabase database, const QString& path);
    // Waits for a copy under way, and gives the copying back to the connection.
    ~BackgroundCheckpoint();
    BackgroundCheckpoint(const BackgroundCheckpoint&) = delete;
    BackgroundCheckpoint& operator=(const BackgroundCheckpoint&) = delete;

    void afterCommit();

private:
    void run();

    QSqlDatabase database_;
    // None when the file could not be opened a second time: the commits then copy as before.
    sqlite3* connection_ = nullptr;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool requested_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace brevola
