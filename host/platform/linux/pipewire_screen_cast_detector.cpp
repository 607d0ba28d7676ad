#include "host/platform/linux/pipewire_screen_cast_detector.h"

#include "core/logging.h"

#include <QDir>
#include <QFileInfo>

#include <pipewire/impl.h>
#include <pipewire/pipewire.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <set>

namespace brevola::host {
namespace {

QHash<QString, QString> toHash(const spa_dict* dict) {
    QHash<QString, QString> properties;
    if (!dict)
        return properties;
    const spa_dict_item* item;
    spa_dict_for_each(item, dict)
        properties.insert(QString::fromUtf8(item->key), QString::fromUtf8(item->value));
    return properties;
}

// Whether a PipeWire daemon's socket lies where the library may look for one: the remote's
// name (pipewire-0 unless PIPEWIRE_REMOTE says otherwise) in a runtime folder or in the
// system-wide one. A list of remotes is not worth reading: then it is simply tried.
bool daemonSocketMayExist() {
    const QString name = qEnvironmentVariable("PIPEWIRE_REMOTE", QStringLiteral("pipewire-0"));
    if (name.startsWith(QLatin1Char('[')))
        return true;
    if (QDir::isAbsolutePath(name))
        return QFileInfo::exists(name);
    QStringList folders{QStringLiteral("/run/pipewire")};
    for (const char* folder : {"PIPEWIRE_RUNTIME_DIR", "XDG_RUNTIME_DIR", "USERPROFILE"})
        if (const QString path = qEnvironmentVariable(folder); !path.isEmpty())
            folders.append(path);
    return std::any_of(folders.cbegin(), folders.cend(), [&name](const QString& folder) {
        return QFileInfo::exists(QDir(folder).filePath(name));
    });
}

} // namespace

// The nodes and links seen so far. PipeWire calls in on its own thread, the probe
// reads on the main thread, so the sets sit behind a mutex.
struct PipeWireScreenCastDetector::Graph {
    std::mutex mutex;
    std::set<uint32_t> screenCastNodes;
    std::map<uint32_t, uint32_t> linkSources; // link id -> output node id

    pw_thread_loop* loop = nullptr;
    pw_context* context = nullptr;
    pw_core* core = nullptr;
    pw_registry* registry = nullptr;
    spa_hook registryListener{};
    spa_hook coreListener{};
    int listing = -1; // the sequence number of the sync that ends the first listing
    bool listed = false;

    static void onGlobal(void* data, uint32_t id, uint32_t, const char* type, uint32_t,
                         const spa_dict* props) {
        auto* graph = static_cast<Graph*>(data);
        std::lock_guard lock(graph->mutex);
        if (std::strcmp(type, PW_TYPE_INTERFACE_Node) == 0 && isScreenCastSource(toHash(props))) {
            graph->screenCastNodes.insert(id);
        } else if (std::strcmp(type, PW_TYPE_INTERFACE_Link) == 0 && props) {
            if (const char* output = spa_dict_lookup(props, PW_KEY_LINK_OUTPUT_NODE))
                graph->linkSources[id] = uint32_t(std::strtoul(output, nullptr, 10));
        }
    }

    static void onGlobalRemove(void* data, uint32_t id) {
        auto* graph = static_cast<Graph*>(data);
        std::lock_guard lock(graph->mutex);
        graph->screenCastNodes.erase(id);
        graph->linkSources.erase(id);
    }

    static void onCoreDone(void* data, uint32_t id, int seq) {
        auto* graph = static_cast<Graph*>(data);
        if (id == PW_ID_CORE && seq == graph->listing) {
            graph->listed = true;
            pw_thread_loop_signal(graph->loop, false);
        }
    }

    // Only the native protocol is loaded: reading the registry needs nothing more, and the
    // client's usual set of modules (nodes, devices, metadata, the session manager's
    // objects) would cost about a megabyte. The empty module list is no news worth a line.
    pw_context* makeContext() {
        pw_properties* properties = pw_properties_new(PW_KEY_CONFIG_NAME, "null", "support.dbus",
                                                      "false", SPA_KEY_LOG_LEVEL, "0", nullptr);
        pw_context* made = pw_context_new(pw_thread_loop_get_loop(loop), properties, 0);
        if (made &&
            !pw_context_load_module(made, "libpipewire-module-protocol-native", nullptr, nullptr)) {
            pw_context_destroy(made);
            return nullptr;
        }
        return made;
    }

    // Connects and waits (a second at most) until the graph as it stands has been listed,
    // so the first answer already knows of a screen cast that was running before.
    bool connect() {
        static std::once_flag initialised;
        std::call_once(initialised, [] { pw_init(nullptr, nullptr); });
        loop = pw_thread_loop_new("brevola-screencast", nullptr);
        if (!loop)
            return false;
        context = makeContext();
        if (!context || pw_thread_loop_start(loop) != 0)
            return false;
        pw_thread_loop_lock(loop);
        core = pw_context_connect(context, nullptr, 0);
        if (core) {
            static const pw_registry_events events = {
                .version = PW_VERSION_REGISTRY_EVENTS,
                .global = &Graph::onGlobal,
                .global_remove = &Graph::onGlobalRemove,
            };
            static const pw_core_events coreEvents = [] {
                pw_core_events listened{};
                listened.version = PW_VERSION_CORE_EVENTS;
                listened.done = &Graph::onCoreDone;
                return listened;
            }();
            registry = pw_core_get_registry(core, PW_VERSION_REGISTRY, 0);
            pw_registry_add_listener(registry, &registryListener, &events, this);
            pw_core_add_listener(core, &coreListener, &coreEvents, this);
            listing = pw_core_sync(core, PW_ID_CORE, 0);
            while (!listed && pw_thread_loop_timed_wait(loop, 1) == 0) {
            }
        }
        pw_thread_loop_unlock(loop);
        return core != nullptr;
    }

    ~Graph() {
        if (loop) {
            pw_thread_loop_lock(loop);
            if (registry) {
                spa_hook_remove(&registryListener);
                pw_proxy_destroy(reinterpret_cast<pw_proxy*>(registry));
            }
            if (core) {
                spa_hook_remove(&coreListener);
                pw_core_disconnect(core);
            }
            pw_thread_loop_unlock(loop);
            pw_thread_loop_stop(loop);
        }
        if (context)
            pw_context_destroy(context);
        if (loop)
            pw_thread_loop_destroy(loop);
    }
};

PipeWireScreenCastDetector::PipeWireScreenCastDetector() = default;

PipeWireScreenCastDetector::~PipeWireScreenCastDetector() = default;

bool PipeWireScreenCastDetector::isScreenCastActive() {
    // Connected on the first question, not at start; without a daemon the attempt is not
    // repeated, and its thread and modules go again at once. Without its socket (desktops
    // that play sound through PulseAudio alone) the library is not even set up, which
    // keeps its plugins and thread, some 1.5 MB, out of the program.
    if (!connectionTried_) {
        connectionTried_ = true;
        if (!daemonSocketMayExist()) {
            qCDebug(lcHost) << "[ScreenCastDetector] No PipeWire socket; screen casts go unnoticed";
            return false;
        }
        graph_ = std::make_unique<Graph>();
        if (!graph_->connect()) {
            qCDebug(lcHost) << "[ScreenCastDetector] No PipeWire daemon; screen casts go unnoticed";
            graph_.reset();
        }
    }
    if (!graph_)
        return false;
    std::lock_guard lock(graph_->mutex);
    for (const auto& [link, source] : graph_->linkSources)
        if (graph_->screenCastNodes.count(source))
            return true;
    return false;
}

bool PipeWireScreenCastDetector::isScreenCastSource(const QHash<QString, QString>& properties) {
    if (properties.value(QStringLiteral(PW_KEY_MEDIA_CLASS)) != QLatin1String("Video/Source"))
        return false;
    // Cameras are video sources too.
    const QString api = properties.value(QStringLiteral(PW_KEY_DEVICE_API));
    const QString name = properties.value(QStringLiteral(PW_KEY_NODE_NAME));
    const QString role = properties.value(QStringLiteral(PW_KEY_MEDIA_ROLE));
    return api != QLatin1String("v4l2") && api != QLatin1String("libcamera") &&
           !name.startsWith(QLatin1String("v4l2_")) &&
           !name.startsWith(QLatin1String("libcamera_")) && role != QLatin1String("Camera");
}

} // namespace brevola::host
