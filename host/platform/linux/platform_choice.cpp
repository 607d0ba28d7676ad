#include "host/platform/linux/platform_choice.h"

#include <QDir>
#include <QLibraryInfo>
#include <QtGlobal>

#include <xcb/xcb.h>

namespace brevola::host {
namespace {

bool xDisplayAnswers(const QByteArray& display) {
    if (display.isEmpty())
        return false;
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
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
    if (!environment.waylandDisplay.isEmpty() && environment.waylandPluginInstalled)
        return {"wayland", QStringLiteral("%1, but WAYLAND_DISPLAY=%2 is set")
                               .arg(displayText(environment.display),
                                    QString::fromLocal8Bit(environment.waylandDisplay))};
    return {{}, displayText(environment.display)};
}

PlatformEnvironment readPlatformEnvironment() {
    PlatformEnvironment environment;
    environment.display = qgetenv("DISPLAY");
    environment.displayReachable = xDisplayAnswers(environment.display);
    environment.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    environment.sessionType = qgetenv("XDG_SESSION_TYPE");
    environment.chosenPlatform = qgetenv("QT_QPA_PLATFORM");
    environment.waylandPluginInstalled = qtWaylandPluginInstalled();
    return environment;
}

QString noPlatformMessage(const PlatformEnvironment& environment) {
    QString message = QStringLiteral("Brevola cannot start: %1.\n"
                                     "Brevola needs an X display: an X11 session, or XWayland "
                                     "under Wayland. Start it from your desktop session, or set "
                                     "DISPLAY to a running X server.")
                          .arg(displayText(environment.display));
    if (!environment.waylandDisplay.isEmpty() && !environment.waylandPluginInstalled)
        message += QStringLiteral("\nTo show the main window on Wayland without XWayland, "
                                  "install Qt's Wayland plugin (Debian package qt6-wayland).");
    return message;
}

} // namespace brevola::host
