#include "host/host_platform.h"
#include "host/sound_effect_chime.h"

#include "linux_display_sleep_watcher.h"
#include "pipewire_screen_cast_detector.h"
#include "x11_desktop_inspector.h"
#include "xcb_under_wayland.h"
#include "xdg_autostart_login_item.h"

namespace brevola::host {

void preparePlatformEnvironment() {
    preferXcbUnderWayland();
}

HostPlatform makeHostPlatform() {
    return {
        std::make_unique<LinuxDisplaySleepWatcher>(QDBusConnection::sessionBus(),
                                                   QDBusConnection::systemBus()),
        X11DesktopInspector::forApplication(),
        std::make_unique<PipeWireScreenCastDetector>(),
        XdgAutostartLoginItem::forCurrentUser(),
        std::make_unique<SoundEffectChime>(),
    };
}

} // namespace brevola::host
