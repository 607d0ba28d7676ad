#pragma once

#include <QProcess>
#include <QStringList>

#include <memory>
#include <optional>

namespace brevola::test {

// A helper program the tests start (an X server, a bus, a mock service). It dies with
// the test process even when that crashes, and is stopped when this object goes.
class SpawnedProcess {
public:
    // With readyFd set, the program gets a pipe as that descriptor (for -displayfd and
    // the like) and the first line written to it is kept as readyLine(). Its own output
    // is dropped: the servers chatter, and the tests report what matters.
    static std::unique_ptr<SpawnedProcess> start(const QString& program,
                                                 const QStringList& arguments,
                                                 const QProcessEnvironment& environment,
                                                 std::optional<int> readyFd = std::nullopt,
                                                 int timeoutMs = 10000);
    ~SpawnedProcess();

    QString readyLine() const { return readyLine_; }
    QProcess& process() { return process_; }
    QString failure() const { return failure_; }
    bool isRunning() const { return process_.state() == QProcess::Running; }

    // Runs a short tool to its end; true when it exited with 0 in time. Its errors show.
    static bool run(const QString& program, const QStringList& arguments,
                    const QProcessEnvironment& environment, int timeoutMs = 10000);

private:
    QProcess process_;
    QString readyLine_;
    QString failure_;
};

} // namespace brevola::test
