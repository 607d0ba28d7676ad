#include "spawned_process.h"

#include <QDebug>
#include <QElapsedTimer>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace brevola::test {
namespace {

void dieWithParent() {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

// Reads one line from fd within the time left; empty on timeout or end of file.
QString readLine(int fd, int timeoutMs) {
    QByteArray line;
    QElapsedTimer clock;
    clock.start();
    while (!line.endsWith('\n')) {
        const int left = timeoutMs - int(clock.elapsed());
        pollfd request{fd, POLLIN, 0};
        if (left <= 0 || poll(&request, 1, left) <= 0)
            return {};
        char c;
        if (read(fd, &c, 1) != 1)
            return {};
        line.append(c);
    }
    return QString::fromUtf8(line).trimmed();
}

} // namespace

std::unique_ptr<SpawnedProcess> SpawnedProcess::start(const QString& program,
                                                      const QStringList& arguments,
                                                      const QProcessEnvironment& environment,
                                                      std::optional<int> readyFd, int timeoutMs) {
    auto spawned = std::unique_ptr<SpawnedProcess>(new SpawnedProcess);
    QProcess& process = spawned->process_;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());

    int pipeFds[2] = {-1, -1};
    if (readyFd) {
        if (pipe2(pipeFds, O_CLOEXEC) != 0) {
            spawned->failure_ = QStringLiteral("no pipe");
            return spawned;
        }
        process.setChildProcessModifier([writeEnd = pipeFds[1], target = *readyFd] {
            dup2(writeEnd, target);
            dieWithParent();
        });
    } else {
        process.setChildProcessModifier(dieWithParent);
    }
    process.start();
    if (!process.waitForStarted(timeoutMs)) {
        spawned->failure_ = program + QStringLiteral(" did not start: ") + process.errorString();
    } else if (readyFd) {
        close(pipeFds[1]);
        pipeFds[1] = -1;
        spawned->readyLine_ = readLine(pipeFds[0], timeoutMs);
        if (spawned->readyLine_.isEmpty())
            spawned->failure_ = program + QStringLiteral(" did not report ready");
    }
    for (int fd : pipeFds)
        if (fd >= 0)
            close(fd);
    return spawned;
}

SpawnedProcess::~SpawnedProcess() {
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    if (!process_.waitForFinished(3000)) {
        process_.kill();
        process_.waitForFinished(3000);
    }
}

bool SpawnedProcess::run(const QString& program, const QStringList& arguments,
                         const QProcessEnvironment& environment, int timeoutMs) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setChildProcessModifier(dieWithParent);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        qWarning() << program << arguments << "did not finish in time";
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace brevola::test
