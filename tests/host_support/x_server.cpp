#include "x_server.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <unistd.h>

namespace brevola::test {
namespace {

const char* kDummyConfig = R"(Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoAddGPU" "false"
    Option "DontVTSwitch" "true"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 256000
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0-1000.0
    VertRefresh 5.0-200.0
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual 4096 2160
    EndSubSection
EndSection
)";

bool compositorOwnsSelection(const QString& display) {
    xcb_connection_t* connection = xcb_connect(display.toUtf8().constData(), nullptr);
    bool owned = false;
    if (!xcb_connection_has_error(connection)) {
        const QByteArray name = "_NET_WM_CM_S0";
        auto* atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, name.size(), name.constData()), nullptr);
        if (atom) {
            auto* owner = xcb_get_selection_owner_reply(
                connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
            owned = owner && owner->owner != XCB_NONE;
            std::free(owner);
            std::free(atom);
        }
    }
    xcb_disconnect(connection);
    return owned;
}

} // namespace

QProcessEnvironment XServer::environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}

std::unique_ptr<XServer> XServer::startXvfb(QSize size, bool resetsWhenLastClientLeaves) {
    auto server = std::unique_ptr<XServer>(new XServer);
    const QString screen = QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height());
    QStringList arguments{QStringLiteral("-displayfd"),
                          QString::number(kDisplayFd),
                          QStringLiteral("-screen"),
                          QStringLiteral("0"),
                          screen,
                          QStringLiteral("-nolisten"),
                          QStringLiteral("tcp")};
    if (!resetsWhenLastClientLeaves)
        arguments.append(QStringLiteral("-noreset"));
    server->server_ = SpawnedProcess::start(QStringLiteral("Xvfb"), arguments,
                                            QProcessEnvironment::systemEnvironment(), kDisplayFd);
    server->failure_ = server->server_->failure();
    server->display_ = QLatin1Char(':') + server->server_->readyLine();
    return server;
}

std::unique_ptr<XServer> XServer::startTwoMonitorDummy() {
    auto server = std::unique_ptr<XServer>(new XServer);
    if (geteuid() != 0) {
        server->failure_ = QStringLiteral("the dummy Xorg server needs root");
        return server;
    }
    const QString config = server->workDir_.filePath(QStringLiteral("xorg.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(kDummyConfig) < 0) {
        server->failure_ = QStringLiteral("cannot write the Xorg configuration");
        return server;
    }
    file.close();
    QDir(server->workDir_.path()).mkdir(QStringLiteral("conf.d"));
    server->server_ = SpawnedProcess::start(
        QStringLiteral("Xorg"),
        {QStringLiteral("-noreset"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
         QStringLiteral("-config"), config, QStringLiteral("-configdir"),
         server->workDir_.filePath(QStringLiteral("conf.d")), QStringLiteral("-logfile"),
         server->workDir_.filePath(QStringLiteral("xorg.log")), QStringLiteral("-displayfd"),
         QString::number(kDisplayFd)},
        QProcessEnvironment::systemEnvironment(), kDisplayFd, 20000);
    server->failure_ = server->server_->failure();
    if (!server->failure_.isEmpty())
        return server;
    server->display_ = QLatin1Char(':') + server->server_->readyLine();

    const QProcessEnvironment environment = server->environment();
    const QList<QStringList> steps = {
        {QStringLiteral("--output"), QStringLiteral("DUMMY0"), QStringLiteral("--mode"),
         QStringLiteral("1920x1080")},
        {QStringLiteral("--fb"), QStringLiteral("3200x1080")},
        {QStringLiteral("--setmonitor"), QStringLiteral("LEFT"),
         QStringLiteral("1920/508x1080/286+0+0"), QStringLiteral("DUMMY0")},
        {QStringLiteral("--setmonitor"), QStringLiteral("RIGHT"),
         QStringLiteral("1280/339x1024/271+1920+0"), QStringLiteral("none")},
    };
    for (const QStringList& step : steps) {
        if (!SpawnedProcess::run(QStringLiteral("xrandr"), step, environment)) {
            server->failure_ =
                QStringLiteral("xrandr ") + step.join(u' ') + QStringLiteral(" failed");
            return server;
        }
    }
    return server;
}

bool XServer::startCompositor() {
    compositor_ =
        SpawnedProcess::start(QStringLiteral("xcompmgr"), {QStringLiteral("-n")}, environment());
    for (int attempt = 0; attempt < 100 && compositor_->isRunning(); ++attempt) {
        if (compositorOwnsSelection(display_))
            return true;
        QThread::msleep(50);
    }
    return false;
}

} // namespace brevola::test
