#pragma once

#include <QLocalServer>
#include <QObject>

namespace brevola::host {

// Keeps one running copy of the program per user. Starting the program again asks the
// running copy to show itself, which is how a desktop "activates" a running program.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QString socketPath = defaultSocketPath(), QObject* parent = nullptr);

    // True when this process is now the running copy; false when another copy answered
    // and was asked to show itself.
    bool claim();

    static QString defaultSocketPath();
    static constexpr int kAnswerTimeoutMs = 1000;

signals:
    void activationRequested();

private:
    bool askRunningCopy();

    QString socketPath_;
    QLocalServer server_;
};

} // namespace brevola::host
