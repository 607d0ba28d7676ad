#include "host/overlay/sound_effect_chime.h"
#include "host/platform/host_platform.h"

#include "core/logging.h"
#include "host/platform/linux/linux_display_sleep_watcher.h"
#include "host/platform/linux/pipewire_screen_cast_detector.h"
#include "host/platform/linux/platform_choice.h"
#include "host/platform/linux/x11_desktop_inspector.h"
#include "host/platform/linux/x11_stacking_keeper.h"
#include "host/platform/linux/xdg_autostart_login_item.h"

#include <QGuiApplication>

#include <cstdio>

namespace brevola::host {
namespace {

// Only X11 windows can be kept from taking the keyboard while they show.
std::optional<QString> flashesUnavailableHere() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        return std::nullopt;
    return QStringLiteral(
               "Flashes are off: Brevola runs on the \u201c%1\u201d platform here, where "
               "a flash could take the keyboard from the window you work in. Start "
               "Brevola with an X display (X11, or XWayland under Wayland) to see "
               "flashes.")
        .arg(platform);
}

} // namespace

bool preparePlatformEnvironment() {
    const PlatformEnvironment environment = readPlatformEnvironment();
    const PlatformChoice choice = choosePlatform(environment);
    if (choice.platform.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(noPlatformMessage(environment)));
        return false;
    }
    qCInfo(lcHost).noquote() << "[Platform] Running on" << choice.platform << "because"
                             << choice.reason;
    qputenv("QT_QPA_PLATFORM", choice.platform);
    return true;
}

HostPlatform makeHostPlatform() {
    return {
        std::make_unique<LinuxDisplaySleepWatcher>(QDBusConnection::sessionBus(),
                                                   QDBusConnection::systemBus()),
        X11DesktopInspector::forApplication(),
        std::make_unique<PipeWireScreenCastDetector>(),
        XdgAutostartLoginItem::forCurrentUser(),
        std::make_unique<SoundEffectChime>(),
        std::make_unique<X11StackingKeeper>(),
        flashesUnavailableHere(),
    };
}

} // namespace brevola::host
