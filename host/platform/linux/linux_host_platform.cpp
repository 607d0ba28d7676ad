#include "host/overlay/sound_effect_chime.h"
#include "host/platform/host_platform.h"

#include "host/platform/linux/linux_display_sleep_watcher.h"
#include "host/platform/linux/pipewire_screen_cast_detector.h"
#include "host/platform/linux/x11_desktop_inspector.h"
#include "host/platform/linux/x11_stacking_keeper.h"
#include "host/platform/linux/xcb_under_wayland.h"
#include "host/platform/linux/xdg_autostart_login_item.h"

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
        std::make_unique<X11StackingKeeper>(),
    };
}

} // namespace brevola::host
