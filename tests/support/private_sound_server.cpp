#include "support/private_sound_server.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

namespace brevola::test {

PrivateSoundServer::PrivateSoundServer() {
    const QString socket = dir_.filePath(QStringLiteral("native"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
    environment.insert(QStringLiteral("HOME"), dir_.path());
    daemon_.setProcessEnvironment(environment);
    daemon_.start(
        QStringLiteral("pulseaudio"),
        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
         QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
         QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=silent"),
         QStringLiteral("-L"),
         QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket});
    if (!daemon_.waitForStarted(5000))
        return;
    const QDeadlineTimer deadline(10000);
    while (!QFileInfo::exists(socket) && !deadline.hasExpired() &&
           daemon_.state() == QProcess::Running)
        QThread::msleep(50);
    running_ = QFileInfo::exists(socket);
    if (running_)
        qputenv("PULSE_SERVER", (QStringLiteral("unix:") + socket).toUtf8());
}

PrivateSoundServer& PrivateSoundServer::shared() {
    static PrivateSoundServer server;
    return server;
}

PrivateSoundServer::~PrivateSoundServer() {
    if (daemon_.state() != QProcess::NotRunning) {
        daemon_.terminate();
        daemon_.waitForFinished(3000);
    }
}

} // namespace brevola::test
