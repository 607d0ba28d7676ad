#pragma once

#include "method_channel.h"

#include <map>
#include <memory>
#include <vector>

namespace brevola::channel {

// A host object that serves calls on a method channel.
class Plugin {
public:
    virtual ~Plugin() = default;
    virtual void handleMethodCall(const MethodCall& call, std::shared_ptr<MethodResult> result) = 0;
};

// What a plugin registers itself with: the messenger to open channels on, and the
// place that keeps the plugin alive as the handler of its channel.
class PluginRegistrar {
public:
    explicit PluginRegistrar(BinaryMessenger& messenger) : messenger_(messenger) {}

    BinaryMessenger& messenger() { return messenger_; }

    // Routes the channel's calls to the plugin and keeps the plugin for the
    // registrar's lifetime.
    void addMethodCallDelegate(std::shared_ptr<Plugin> plugin, MethodChannel& channel);

private:
    BinaryMessenger& messenger_;
    std::vector<std::shared_ptr<Plugin>> plugins_;
};

// Hands out one registrar per plugin key, all on the same messenger.
class PluginRegistry {
public:
    explicit PluginRegistry(BinaryMessenger& messenger) : messenger_(messenger) {}

    PluginRegistrar& registrarForPlugin(const QString& key);

private:
    BinaryMessenger& messenger_;
    std::map<QString, std::unique_ptr<PluginRegistrar>> registrars_;
};

} // namespace brevola::channel
