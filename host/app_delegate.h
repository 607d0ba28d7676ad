#pragma once

#include "host/main_window_control.h"
#include "host/platform/host_platform.h"
#include "host_binding.h"

#include "channel/binary_messenger.h"
#include "channel/plugin_registrar.h"

#include <QObject>

#include <functional>
#include <memory>

namespace brevola::host {

class MainWindow;

// The program's life cycle: holds the link between library and host, registers the
// overlay plugin once launching has finished, and brings the window back when the
// program is started again while it runs.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    using PlatformFactory = std::function<HostPlatform()>;

    AppDelegate(MainWindow* mainWindow, PlatformFactory makePlatform = makeHostPlatform);

    HostBinding hostBinding();

    static inline const QString kOverlayPluginKey = QStringLiteral("OverlayPlugin");

public slots:
    // Registers the overlay plugin; without a main window nothing is registered and the
    // library's overlay calls fail on its side.
    void applicationDidFinishLaunching();
    // Shows the main window again when no window of the program is visible.
    bool applicationShouldHandleReopen();

private:
    MainWindow* mainWindow_;
    PlatformFactory makePlatform_;
    channel::MessengerPair messengers_;
    std::unique_ptr<MainWindowControl> windowControl_;
    channel::PluginRegistry registry_{messengers_.host};
};

} // namespace brevola::host
