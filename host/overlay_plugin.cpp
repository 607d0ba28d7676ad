#include "host/overlay_plugin.h"

#include "channel/overlay_protocol.h"
#include "core/logging.h"
#include "host/overlay/argument_types.h"
#include "host/overlay/overlay_window_controller.h"

#include <QCoroTask>

namespace brevola::host {
namespace {

using channel::MethodResult;

// Sent without waiting: the library's answer does not matter, and a library that has no
// handler yet simply misses the event.
QCoro::Task<> sendScreenSleepStatus(std::shared_ptr<channel::MethodChannel> channel, bool asleep) {
    try {
        co_await channel->invokeMethod(overlay_protocol::event::onScreenSleepStatusChanged, asleep);
    } catch (const std::exception& failure) {
        qCDebug(lcHost).noquote() << "[OverlayPlugin] The library did not take the sleep event:"
                                  << failure.what();
    }
}

void invalidArguments(const std::shared_ptr<MethodResult>& result, const QString& message) {
    result->error(overlay_protocol::error::invalidArguments, message);
}

} // namespace

const OverlayPlugin::Method OverlayPlugin::kMethods[] = {
    {overlay_protocol::method::showOverlay, &OverlayPlugin::showOverlay},
    {overlay_protocol::method::hideOverlay, &OverlayPlugin::hideOverlay},
    {overlay_protocol::method::isScreenBeingRecorded, &OverlayPlugin::isScreenBeingRecorded},
    {overlay_protocol::method::isMeetingAppActive, &OverlayPlugin::isMeetingAppActive},
    {overlay_protocol::method::isScreenSleeping, &OverlayPlugin::isScreenSleeping},
    {overlay_protocol::method::setLaunchAtLogin, &OverlayPlugin::setLaunchAtLogin},
    {overlay_protocol::method::getLaunchAtLogin, &OverlayPlugin::getLaunchAtLogin},
    {overlay_protocol::method::canSetLaunchAtLogin, &OverlayPlugin::canSetLaunchAtLogin},
    {overlay_protocol::method::getAvailableMonitors, &OverlayPlugin::getAvailableMonitors},
    {overlay_protocol::method::setMonitorMode, &OverlayPlugin::setMonitorMode},
};

OverlayPlugin& OverlayPlugin::registerWithRegistrar(channel::PluginRegistrar& registrar,
                                                    HostPlatform platform) {
    auto channel = std::make_shared<channel::MethodChannel>(registrar.messenger(),
                                                            overlay_protocol::kChannelName);
    auto plugin = std::make_shared<OverlayPlugin>(std::move(platform));
    plugin->channel_ = channel;
    // Weak, because the channel's handler keeps the plugin and the plugin keeps this.
    plugin->overlayController().onScreenSleepStatusChanged =
        [weakChannel = std::weak_ptr<channel::MethodChannel>(channel)](bool asleep) {
            if (auto target = weakChannel.lock())
                sendScreenSleepStatus(std::move(target), asleep);
        };
    registrar.addMethodCallDelegate(plugin, *channel);
    return *plugin;
}

OverlayPlugin::OverlayPlugin(HostPlatform platform)
    : desktop_(std::move(platform.desktop)), screenCast_(std::move(platform.screenCast)),
      loginItem_(std::move(platform.loginItem)),
      overlayController_(std::make_unique<OverlayWindowController>(
          std::move(platform.sleepWatcher), std::move(platform.chime), std::move(platform.stacking),
          std::move(platform.flashOutput))),
      probes_(*desktop_, *screenCast_),
      flashesUnavailable_(std::move(platform.flashesUnavailable)) {}

void OverlayPlugin::handleMethodCall(const channel::MethodCall& call,
                                     std::shared_ptr<MethodResult> result) {
    for (const Method& method : kMethods) {
        if (call.method == method.name) {
            (this->*method.handler)(call.arguments, result);
            return;
        }
    }
    result->notImplemented();
}

void OverlayPlugin::showOverlay(const QVariant& arguments,
                                const std::shared_ptr<MethodResult>& result) {
    const std::optional<OverlayRequest> request = OverlayRequest::fromArguments(arguments);
    if (!request) {
        invalidArguments(result, QStringLiteral("Missing required arguments for showOverlay"));
        return;
    }
    if (flashesUnavailable_) {
        // The main window says so for good; the log says it once.
        if (!unavailableLogged_)
            qCWarning(lcHost).noquote() << "[OverlayPlugin]" << *flashesUnavailable_;
        unavailableLogged_ = true;
        result->success();
        return;
    }
    // One turn of the event loop later, so a hideOverlay already queued runs first; the
    // reply follows once the windows are up.
    QMetaObject::invokeMethod(
        overlayController_.get(),
        [controller = overlayController_.get(), request = *request, result] {
            controller->show(request, [result] { result->success(); });
        },
        Qt::QueuedConnection);
}

void OverlayPlugin::hideOverlay(const QVariant&, const std::shared_ptr<MethodResult>& result) {
    overlayController_->hide();
    result->success();
}

void OverlayPlugin::isScreenBeingRecorded(const QVariant&,
                                          const std::shared_ptr<MethodResult>& result) {
    result->success(probes_.isScreenBeingRecorded());
}

void OverlayPlugin::isMeetingAppActive(const QVariant&,
                                       const std::shared_ptr<MethodResult>& result) {
    result->success(probes_.isMeetingAppActive());
}

void OverlayPlugin::isScreenSleeping(const QVariant&, const std::shared_ptr<MethodResult>& result) {
    result->success(overlayController_->isScreenAsleep());
}

void OverlayPlugin::setLaunchAtLogin(const QVariant& arguments,
                                     const std::shared_ptr<MethodResult>& result) {
    const QVariant enabled = arguments.toMap().value(overlay_protocol::key::enabled);
    if (!isMap(arguments) || !isBoolean(enabled)) {
        invalidArguments(result, QStringLiteral("Missing 'enabled' argument for setLaunchAtLogin"));
        return;
    }
    result->success(loginItem_->apply(enabled.toBool()));
}

void OverlayPlugin::getLaunchAtLogin(const QVariant&, const std::shared_ptr<MethodResult>& result) {
    result->success(loginItem_->isEnabled());
}

void OverlayPlugin::canSetLaunchAtLogin(const QVariant&,
                                        const std::shared_ptr<MethodResult>& result) {
    const LoginItemSupport support = loginItem_->support();
    result->success(QVariantMap{
        {overlay_protocol::login_item::canSet, support.canSet},
        {overlay_protocol::login_item::appPath, support.appPath},
        {overlay_protocol::login_item::requiresMove, support.requiresMove},
        // The key keeps its historical name; here it says whether login items exist at all.
        {overlay_protocol::login_item::supported, support.supported},
    });
}

void OverlayPlugin::getAvailableMonitors(const QVariant&,
                                         const std::shared_ptr<MethodResult>& result) {
    result->success(SystemProbes::getAvailableMonitors());
}

void OverlayPlugin::setMonitorMode(const QVariant& arguments,
                                   const std::shared_ptr<MethodResult>& result) {
    const QVariantMap map = arguments.toMap();
    const QVariant modeText = map.value(overlay_protocol::key::mode);
    if (!isMap(arguments) || !isText(modeText)) {
        invalidArguments(result, QStringLiteral("Missing 'mode' argument for setMonitorMode"));
        return;
    }
    const std::optional<MonitorMode> mode = monitorModeFromText(modeText.toString());
    if (!mode) {
        result->error(overlay_protocol::error::invalidMode,
                      QStringLiteral("Invalid monitor mode: ") + modeText.toString());
        return;
    }
    overlayController_->setMonitorMode(*mode);
    const QVariant index = map.value(overlay_protocol::key::monitorIndex);
    if (*mode == MonitorMode::Specific && isInteger(index))
        overlayController_->setSpecificMonitorIndex(index.toLongLong());
    result->success(true);
}

} // namespace brevola::host
