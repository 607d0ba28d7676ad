#pragma once

#include "host/unix_socket.h"

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace brevola::host {

// Keeps one running copy of the program per user and data folder. Starting the program
// again asks the running copy to show itself, which is how a desktop "activates" a running
// program. A copy started from another login session of the user has another runtime
// folder, so the socket cannot see it: a lock on a file in the data folder keeps it from
// running on the same database.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QString socketPath = defaultSocketPath(),
                            QString lockPath = defaultLockPath(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this process is now the running copy; false when another copy holds the
    // socket and was asked to show itself (otherCopyResponded() tells whether it did), or
    // holds the data folder's lock (dataHeldElsewhere()).
    bool claim();
    // After a claim() that returned false: whether the other copy acknowledged. A copy
    // that is stopped or hung still accepts the connection but never answers.
    bool otherCopyResponded() const { return otherCopyResponded_; }
    // After a claim() that returned false: a copy this session cannot reach (another login
    // session's) runs on the same data folder.
    bool dataHeldElsewhere() const { return dataHeldElsewhere_; }
    // After a claim() that returned false: what the refused start tells the user, empty
    // when the running copy came forward, which says enough.
    QString refusalText() const;

    // The socket in the user's runtime folder, or in a private folder of our own when
    // there is none; empty when no safe place exists.
    static QString defaultSocketPath();
    // brevola.lock beside the database; empty when the data folder cannot be made.
    static QString defaultLockPath();
    // Makes `path` a folder only this user can enter, or checks that it is one: owned by
    // this user, a real folder and not a symbolic link. Tightens the mode of a folder we
    // own; refuses anything else.
    static bool ensurePrivateFolder(const QString& path);

    // How long a second start waits for the running copy to acknowledge.
    static constexpr int kAnswerTimeoutMs = 1500;
    // How long the running copy keeps a connection that has not sent its message.
    static constexpr int kIdleTimeoutMs = 1000;
    // Connections beyond this many waiting at once are closed at once.
    static constexpr int kMaxPeers = 8;

    static inline const QByteArray kActivate = "activate\n";
    static inline const QByteArray kAcknowledge = "shown\n";

signals:
    void activationRequested();

private:
    bool askRunningCopy();
    // False when another process holds the lock. A lock that cannot be taken for any other
    // reason does not stop the start: it is logged.
    bool lockDataFolder();
    void listen();
    void acceptPeers();

    QString socketPath_;
    QString lockPath_;
    // Open for as long as this copy runs; the system drops the lock when the process ends,
    // however it ends.
    int lockDescriptor_ = -1;
    bool dataHeldElsewhere_ = false;
    int peers_ = 0;
    UnixSocket server_;
    // Declared after the socket so that it is destroyed before the descriptor closes.
    std::unique_ptr<QSocketNotifier> incoming_;
    bool otherCopyResponded_ = false;
};

} // namespace brevola::host
