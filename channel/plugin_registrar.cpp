#include "plugin_registrar.h"

namespace brevola::channel {

void PluginRegistrar::addMethodCallDelegate(std::shared_ptr<Plugin> plugin,
                                            MethodChannel& channel) {
    std::weak_ptr<Plugin> weak = plugin;
    channel.setMethodCallHandler(
        [weak](const MethodCall& call, std::shared_ptr<MethodResult> result) {
            if (auto target = weak.lock())
                target->handleMethodCall(call, std::move(result));
            else
                result->notImplemented();
        });
    plugins_.push_back(std::move(plugin));
}

PluginRegistrar& PluginRegistry::registrarForPlugin(const QString& key) {
    auto& slot = registrars_[key];
    if (!slot)
        slot = std::make_unique<PluginRegistrar>(messenger_);
    return *slot;
}

} // namespace brevola::channel
