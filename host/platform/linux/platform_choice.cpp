#include "host/platform/linux/platform_choice.h"

#include <QDir>
#include <QLibraryInfo>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstring>
#include <memory>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace brevola::host {
namespace {

// An X server whose only client leaves resets itself and refuses connections while it
// does, as a bare Xvfb does: hanging up right after the probe made Qt's own connection a
// moment later fail, and the program abort. So the probe's connection stays open until
// the program's own is made.
std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> displayProbe(nullptr, &xcb_disconnect);

bool xDisplayAnswers(const QByteArray& display) {
    if (display.isEmpty())
        return false;
    displayProbe.reset(xcb_connect(display.constData(), nullptr));
    const bool answers = xcb_connection_has_error(displayProbe.get()) == 0;
    if (!answers)
        displayProbe.reset();
    return answers;
}

// WAYLAND_DISPLAY names a socket in XDG_RUNTIME_DIR, or is a path of its own.
bool waylandDisplayAnswers(const QByteArray& name) {
    if (name.isEmpty())
        return false;
    const QByteArray path = name.startsWith('/') ? name : qgetenv("XDG_RUNTIME_DIR") + '/' + name;
    sockaddr_un address{};
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), path.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool answers =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return answers;
}

bool qtWaylandPluginInstalled() {
    QStringList folders = qEnvironmentVariable("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts);
    folders.append(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    for (const QString& folder : folders) {
        const QDir platforms(folder + QStringLiteral("/platforms"));
        if (!platforms.entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

QString displayText(const QByteArray& display) {
    return display.isEmpty() ? QStringLiteral("DISPLAY is not set")
                             : QStringLiteral("no X server answers on DISPLAY=%1")
                                   .arg(QString::fromLocal8Bit(display));
}

} // namespace

PlatformChoice choosePlatform(const PlatformEnvironment& environment) {
    if (!environment.chosenPlatform.isEmpty()) {
        if (environment.chosenPlatform == "xcb" && !environment.displayReachable)
            return {{}, displayText(environment.display)};
        return {environment.chosenPlatform,
                QStringLiteral("QT_QPA_PLATFORM=%1 was set")
                    .arg(QString::fromLocal8Bit(environment.chosenPlatform))};
    }
    if (environment.displayReachable)
        return {"xcb", QStringLiteral("an X server answers on DISPLAY=%1")
                           .arg(QString::fromLocal8Bit(environment.display))};
    if (environment.waylandReachable && environment.waylandPluginInstalled)
        return {"wayland",
                QStringLiteral("%1, but a Wayland compositor answers on WAYLAND_DISPLAY=%2")
                    .arg(displayText(environment.display),
                         QString::fromLocal8Bit(environment.waylandDisplay))};
    return {{}, displayText(environment.display)};
}

PlatformEnvironment readPlatformEnvironment() {
    PlatformEnvironment environment;
    environment.display = qgetenv("DISPLAY");
    environment.displayReachable = xDisplayAnswers(environment.display);
    environment.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    environment.waylandReachable = waylandDisplayAnswers(environment.waylandDisplay);
    environment.sessionType = qgetenv("XDG_SESSION_TYPE");
    environment.chosenPlatform = qgetenv("QT_QPA_PLATFORM");
    environment.waylandPluginInstalled = qtWaylandPluginInstalled();
    return environment;
}

void releaseDisplayProbe() {
    displayProbe.reset();
}

QString noPlatformMessage(const PlatformEnvironment& environment) {
    QString message = QStringLiteral("Brevola cannot start: %1.\n"
                                     "Brevola needs an X display: an X11 session, or XWayland "
                                     "under Wayland. Start it from your desktop session, or set "
                                     "DISPLAY to a running X server.")
                          .arg(displayText(environment.display));
    if (environment.waylandReachable && !environment.waylandPluginInstalled)
        message += QStringLiteral("\nTo show the main window on Wayland without XWayland, "
                                  "install Qt's Wayland plugin (Debian package qt6-wayland).");
    return message;
}

} // namespace brevola::host
