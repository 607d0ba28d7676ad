#pragma once

#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>

namespace brevola::host {

// Keeps one running copy of the program per user. Starting the program again asks the
// running copy to show itself, which is how a desktop "activates" a running program.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QString socketPath = defaultSocketPath(), QObject* parent = nullptr);

    // True when this process is now the running copy; false when another copy holds the
    // socket and was asked to show itself (otherCopyResponded() tells whether it did).
    bool claim();
    // After a claim() that returned false: whether the other copy acknowledged. A copy
    // that is stopped or hung still accepts the connection but never answers.
    bool otherCopyResponded() const { return otherCopyResponded_; }

    // The socket in the user's runtime folder, or in a private folder of our own when
    // there is none; empty when no safe place exists.
    static QString defaultSocketPath();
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
    void accept(QLocalSocket* peer);
    void readMessage(QLocalSocket* peer);

    QString socketPath_;
    int peers_ = 0;
    QLocalServer server_;
    bool otherCopyResponded_ = false;
};

} // namespace brevola::host
