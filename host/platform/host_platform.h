#pragma once

#include "host/platform/chime.h"
#include "host/platform/desktop_inspector.h"
#include "host/platform/display_sleep_watcher.h"
#include "host/platform/flash_output.h"
#include "host/platform/login_item.h"
#include "host/platform/screen_cast_detector.h"
#include "host/platform/stacking_keeper.h"

#include <QString>

#include <memory>
#include <optional>

namespace brevola::host {

// The platform's pieces that the overlay plugin uses.
struct HostPlatform {
    std::unique_ptr<DisplaySleepWatcher> sleepWatcher;
    std::unique_ptr<DesktopInspector> desktop;
    std::unique_ptr<ScreenCastDetector> screenCast;
    std::unique_ptr<LoginItem> loginItem;
    std::unique_ptr<Chime> chime;
    std::unique_ptr<StackingKeeper> stacking;
    // Set when flashes cannot be shown on the platform the program runs on: why not.
    std::optional<QString> flashesUnavailable;
    // Set where flashes go to the screen without windows of Qt's (a Wayland compositor's
    // overlay layer); null where they are windows.
    std::unique_ptr<FlashOutput> flashOutput;
};

// Each platform folder implements these two.
// Adjusts the environment before the QApplication exists (e.g. which Qt platform runs).
// False when no platform can show the program here; the reason has then been printed.
bool preparePlatformEnvironment();
// Builds the platform's pieces; call with a QApplication running.
HostPlatform makeHostPlatform();

} // namespace brevola::host
