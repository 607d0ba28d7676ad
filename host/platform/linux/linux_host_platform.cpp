#include "host/platform/host_platform.h"

#include "core/logging.h"
#include "host/platform/linux/linux_display_sleep_watcher.h"
#include "host/platform/linux/pipewire_screen_cast_detector.h"
#include "host/platform/linux/platform_choice.h"
#include "host/platform/linux/sound_effect_chime.h"
#include "host/platform/linux/wayland/layer_shell_flash_output.h"
#include "host/platform/linux/x11_desktop_inspector.h"
#include "host/platform/linux/x11_stacking_keeper.h"
#include "host/platform/linux/xdg_autostart_login_item.h"

#include <QGuiApplication>

#include <cstdio>

namespace brevola::host {
namespace {

// Without an X display, a compositor that offers the layer-shell protocol (KWin, sway and
// the other wlroots compositors) can still show flashes on its overlay layer.
std::unique_ptr<FlashOutput> layerShellOutput() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return nullptr;
    auto output = LayerShellFlashOutput::connectToCompositor();
    if (output)
        qCInfo(lcHost).noquote() << "[Platform] Flashes go to the compositor's overlay layer";
    else
        qCInfo(lcHost).noquote() << "[Platform] The compositor offers no overlay layer "
                                    "(zwlr_layer_shell_v1)";
    return output;
}

// Only X11 windows and layer surfaces can be kept from taking the keyboard while they show.
std::optional<QString> flashesUnavailableHere(bool hasFlashOutput) {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb") || hasFlashOutput)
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
    releaseDisplayProbe();
    std::unique_ptr<FlashOutput> flashOutput = layerShellOutput();
    std::optional<QString> flashesUnavailable = flashesUnavailableHere(flashOutput != nullptr);
    return {
        std::make_unique<LinuxDisplaySleepWatcher>(QDBusConnection::sessionBus(),
                                                   QDBusConnection::systemBus()),
        X11DesktopInspector::forApplication(),
        std::make_unique<PipeWireScreenCastDetector>(),
        XdgAutostartLoginItem::forCurrentUser(),
        std::make_unique<SoundEffectChime>(),
        std::make_unique<X11StackingKeeper>(),
        std::move(flashesUnavailable),
        std::move(flashOutput),
    };
}

} // namespace brevola::host
