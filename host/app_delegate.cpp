#include "host/app_delegate.h"

#include "host/main_window.h"
#include "host/overlay/overlay_window.h"
#include "host/overlay_plugin.h"

#include <QApplication>

namespace brevola::host {

AppDelegate::AppDelegate(MainWindow* mainWindow, PlatformFactory makePlatform)
    : mainWindow_(mainWindow), makePlatform_(std::move(makePlatform)),
      windowControl_(mainWindow ? std::make_unique<MainWindowControl>(*mainWindow) : nullptr) {}

HostBinding AppDelegate::hostBinding() {
    return {messengers_.library, mainWindow_->contentArea(), *windowControl_};
}

void AppDelegate::applicationDidFinishLaunching() {
    if (!mainWindow_)
        return;
    HostPlatform platform = makePlatform_();
    if (platform.flashesUnavailable)
        mainWindow_->showPlatformNotice(*platform.flashesUnavailable);
    OverlayPlugin::registerWithRegistrar(registry_.registrarForPlugin(kOverlayPluginKey),
                                         std::move(platform));
}

bool AppDelegate::applicationShouldHandleReopen() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const bool anyVisible = std::any_of(windows.cbegin(), windows.cend(), [](QWidget* window) {
        // A flash on screen is no window the user could switch to.
        return window->isVisible() && !window->isMinimized() &&
               !qobject_cast<OverlayWindow*>(window);
    });
    if (!anyVisible && mainWindow_)
        mainWindow_->bringToFront();
    return true;
}

} // namespace brevola::host
