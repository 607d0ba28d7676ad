#pragma once

#include "host/platform/host_platform.h"
#include "host/system_probes.h"

#include "channel/plugin_registrar.h"

#include <memory>

namespace brevola::host {

class OverlayWindowController;

// Serves the overlay channel: flashes, probes, monitor mode and the login item, and
// tells the library when the displays sleep or wake.
class OverlayPlugin : public channel::Plugin {
public:
    // Opens the channel on the registrar's messenger and serves it with a new plugin,
    // which the registrar keeps; the plugin keeps the channel for its sleep and wake events.
    static OverlayPlugin& registerWithRegistrar(channel::PluginRegistrar& registrar,
                                                HostPlatform platform);

    explicit OverlayPlugin(HostPlatform platform);

    void handleMethodCall(const channel::MethodCall& call,
                          std::shared_ptr<channel::MethodResult> result) override;

    OverlayWindowController& overlayController() { return *overlayController_; }

private:
    using Handler = void (OverlayPlugin::*)(const QVariant& arguments,
                                            const std::shared_ptr<channel::MethodResult>& result);
    struct Method {
        QLatin1StringView name;
        Handler handler;
    };
    static const Method kMethods[];

    void showOverlay(const QVariant& arguments,
                     const std::shared_ptr<channel::MethodResult>& result);
    void hideOverlay(const QVariant& arguments,
                     const std::shared_ptr<channel::MethodResult>& result);
    void isScreenBeingRecorded(const QVariant& arguments,
                               const std::shared_ptr<channel::MethodResult>& result);
    void isMeetingAppActive(const QVariant& arguments,
                            const std::shared_ptr<channel::MethodResult>& result);
    void isScreenSleeping(const QVariant& arguments,
                          const std::shared_ptr<channel::MethodResult>& result);
    void setLaunchAtLogin(const QVariant& arguments,
                          const std::shared_ptr<channel::MethodResult>& result);
    void getLaunchAtLogin(const QVariant& arguments,
                          const std::shared_ptr<channel::MethodResult>& result);
    void canSetLaunchAtLogin(const QVariant& arguments,
                             const std::shared_ptr<channel::MethodResult>& result);
    void getAvailableMonitors(const QVariant& arguments,
                              const std::shared_ptr<channel::MethodResult>& result);
    void setMonitorMode(const QVariant& arguments,
                        const std::shared_ptr<channel::MethodResult>& result);

    std::unique_ptr<DesktopInspector> desktop_;
    std::unique_ptr<ScreenCastDetector> screenCast_;
    std::unique_ptr<LoginItem> loginItem_;
    std::unique_ptr<OverlayWindowController> overlayController_;
    SystemProbes probes_;
    // Why flashes cannot be shown on this platform; showOverlay then puts nothing up.
    std::optional<QString> flashesUnavailable_;
    bool unavailableLogged_ = false;
    // The channel this plugin serves; the sleep and wake events go out through it.
    std::shared_ptr<channel::MethodChannel> channel_;
};

} // namespace brevola::host
