#include "kwin_session.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace brevola::test {
namespace {

constexpr int kStartTimeoutMs = 20000;

// Reads fd to its end, waiting at most timeoutMs for each piece.
QByteArray readAll(int fd, int timeoutMs) {
    QByteArray data;
    char chunk[65536];
    for (;;) {
        pollfd request{fd, POLLIN, 0};
        if (poll(&request, 1, timeoutMs) <= 0)
            return {};
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0)
            return {};
        if (got == 0)
            return data;
        data.append(chunk, got);
    }
}

} // namespace

std::unique_ptr<KWinSession> KWinSession::start(QSize size, int outputs) {
    auto session = std::unique_ptr<KWinSession>(new KWinSession);
    const QDir work(session->workDir_.path());
    for (const char* folder : {"runtime", "home", "bin"})
        work.mkdir(QString::fromLatin1(folder));
    QFile::setPermissions(session->runtimeDir(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The installed binary carries file capabilities, which a process started like this
    // may not take up; a plain copy runs. KWin only loads its own Qt platform when its
    // program is called kwin_wayland.
    const QString program = work.filePath(QStringLiteral("bin/kwin_wayland"));
    if (!QFile::copy(QStringLiteral("/usr/bin/kwin_wayland"), program)) {
        session->failure_ = QStringLiteral("cannot copy /usr/bin/kwin_wayland");
        return session;
    }
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);

    session->bus_ = PrivateBus::start();
    if (!session->bus_->isRunning()) {
        session->failure_ = QStringLiteral("no session bus");
        return session;
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), session->runtimeDir());
    environment.insert(QStringLiteral("HOME"), work.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), work.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), session->busAddress());
    // Screenshots and fake input are for trusted programs only, which the tests are not.
    environment.insert(QStringLiteral("KWIN_SCREENSHOT_NO_PERMISSION_CHECKS"), QStringLiteral("1"));
    environment.insert(QStringLiteral("KWIN_WAYLAND_NO_PERMISSION_CHECKS"), QStringLiteral("1"));
    session->kwin_ = SpawnedProcess::start(
        program,
        {QStringLiteral("--virtual"), QStringLiteral("--width"), QString::number(size.width()),
         QStringLiteral("--height"), QString::number(size.height()),
         QStringLiteral("--output-count"), QString::number(outputs), QStringLiteral("--socket"),
         session->waylandDisplay(), QStringLiteral("--no-lockscreen")},
        environment);
    if (!session->kwin_->failure().isEmpty()) {
        session->failure_ = session->kwin_->failure();
        return session;
    }

    // Ready once its socket listens and its screenshot service is on the bus.
    const QString socket = QDir(session->runtimeDir()).filePath(session->waylandDisplay());
    QDBusConnection bus = session->bus_->connection();
    QElapsedTimer clock;
    clock.start();
    while (!(QFileInfo::exists(socket) &&
             bus.interface()->isServiceRegistered(QStringLiteral("org.kde.KWin")))) {
        if (!session->kwin_->isRunning() || clock.elapsed() > kStartTimeoutMs) {
            session->failure_ = QStringLiteral("kwin_wayland did not come up");
            return session;
        }
        QThread::msleep(50);
    }
    return session;
}

KWinSession::~KWinSession() {
    if (kwin_ && kwin_->isRunning()) {
        kwin_->process().terminate();
        kwin_->process().waitForFinished(5000);
    }
}

QImage KWinSession::screenshot() const {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return {};
    QDBusReply<QVariantMap> reply;
    {
        // The message holds a copy of the pipe's writing end: it has to be gone before
        // reading, or the pipe never ends.
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.kde.KWin"), QStringLiteral("/org/kde/KWin/ScreenShot2"),
            QStringLiteral("org.kde.KWin.ScreenShot2"), QStringLiteral("CaptureWorkspace"));
        call << QVariantMap{{QStringLiteral("include-cursor"), false},
                            {QStringLiteral("native-resolution"), true}}
             << QVariant::fromValue(QDBusUnixFileDescriptor(fds[1]));
        close(fds[1]);
        // KWin answers first and then writes the pixels into the pipe.
        reply = bus_->connection().call(call, QDBus::Block, 10000);
    }
    const QByteArray pixels = reply.isValid() ? readAll(fds[0], 5000) : QByteArray();
    close(fds[0]);
    if (!reply.isValid())
        return {};
    const QVariantMap results = reply.value();
    const int width = results.value(QStringLiteral("width")).toInt();
    const int height = results.value(QStringLiteral("height")).toInt();
    const int stride = results.value(QStringLiteral("stride")).toInt();
    const auto format = QImage::Format(results.value(QStringLiteral("format")).toInt());
    if (width <= 0 || height <= 0 || pixels.size() < qsizetype(stride) * height)
        return {};
    return QImage(reinterpret_cast<const uchar*>(pixels.constData()), width, height, stride, format)
        .copy();
}

} // namespace brevola::test
