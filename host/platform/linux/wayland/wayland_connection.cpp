/*
 * Owns a private Wayland display connection. open() connects, and readGlobals() binds the
 * compositor, shared memory, layer shell and every output through the registry. A QSocketNotifier
 * on the display's descriptor then drives readEvents() from Qt's event loop. Outputs keep their
 * registry name, so a removed global can be released, and the name they announce, so output() can
 * find them by screen name. A failed dispatch or flush goes through checkError(), which marks the
 * connection unusable once, stops reading and emits lost().
 */
#include "host/platform/linux/wayland/wayland_connection.h"

#include "core/logging.h"
#include "host/platform/linux/wayland/layer_shell_protocol.h"

#include <QSocketNotifier>

#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace brevola::host {
namespace {

// The versions whose requests and events we use: wl_output 4 names its outputs, layer
// shell 3 has its destructor, wl_compositor 4 damages in buffer pixels.
constexpr quint32 kCompositorVersion = 4;
constexpr quint32 kOutputVersion = 4;
constexpr quint32 kLayerShellVersion = 3;

// Binds at the lower of the version the compositor offers and the version this code uses; for
// example, offered 2 and wanted 4 binds at 2. This way no events beyond what the listener structs
// cover are sent.
template <typename Proxy>
Proxy* bind(wl_registry* registry, quint32 name, const wl_interface* interface, quint32 offered,
            quint32 wanted) {
    return static_cast<Proxy*>(
        wl_registry_bind(registry, name, interface, std::min(offered, wanted)));
}

// Only the name event matters, but the listener struct still needs a function in every slot.
void ignoreGeometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*,
                    const char*, int32_t) {}
void ignoreMode(void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {}
void ignoreDone(void*, wl_output*) {}
void ignoreScale(void*, wl_output*, int32_t) {}
void ignoreDescription(void*, wl_output*, const char*) {}

void releaseOutput(wl_output* output) {
    // The release request exists only from that version on; an output bound at a lower version can
    // only have its proxy destroyed locally.
    if (wl_output_get_version(output) >= WL_OUTPUT_RELEASE_SINCE_VERSION)
        wl_output_release(output);
    else
        wl_output_destroy(output);
}

} // namespace

std::unique_ptr<WaylandConnection> WaylandConnection::open() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return nullptr;
    std::unique_ptr<WaylandConnection> connection(new WaylandConnection(display));
    // On failure the unique_ptr deletes the connection, and its destructor releases whatever was
    // bound and disconnects.
    if (!connection->readGlobals())
        return nullptr;
    return connection;
}

WaylandConnection::WaylandConnection(wl_display* display) : display_(display) {}

WaylandConnection::~WaylandConnection() {
    // Proxies are destroyed before the display they belong to, and the display is disconnected
    // last.
    delete notifier_;
    for (const auto& output : outputs_)
        releaseOutput(output->proxy);
    if (layerShell_)
        zwlr_layer_shell_v1_destroy(layerShell_);
    if (shm_)
        wl_shm_destroy(shm_);
    if (compositor_)
        wl_compositor_destroy(compositor_);
    if (registry_)
        wl_registry_destroy(registry_);
    wl_display_disconnect(display_);
}

bool WaylandConnection::readGlobals() {
    static const wl_registry_listener listener{&WaylandConnection::onGlobal,
                                               &WaylandConnection::onGlobalRemove};
    registry_ = wl_display_get_registry(display_);
    wl_registry_add_listener(registry_, &listener, this);
    // The first round trip brings the globals, the second what the outputs say of themselves.
    if (wl_display_roundtrip(display_) < 0 || wl_display_roundtrip(display_) < 0)
        return false;
    // Only the compositor and shared memory are required here; a missing layer shell is left for
    // the caller to check through layerShell().
    if (!compositor_ || !shm_)
        return false;

    // Created only after both round trips succeed. Each time the socket becomes readable,
    // readEvents() performs one dispatch.
    notifier_ = new QSocketNotifier(wl_display_get_fd(display_), QSocketNotifier::Read);
    connect(notifier_, &QSocketNotifier::activated, this, &WaylandConnection::readEvents);
    return true;
}

wl_output* WaylandConnection::output(const QString& name) const {
    for (const auto& output : outputs_)
        if (output->name == name)
            return output->proxy;
    return nullptr;
}

void WaylandConnection::readEvents() {
    // Once the connection is unusable, nothing more is read; a negative result means the
    // connection has failed.
    if (usable_ && wl_display_dispatch(display_) < 0)
        checkError();
}

void WaylandConnection::flush() {
    // A full socket (EAGAIN) keeps the rest queued for the next flush.
    if (usable_ && wl_display_flush(display_) < 0 && errno != EAGAIN)
        checkError();
}

void WaylandConnection::checkError() {
    // Prevents a second report, for example when a failed flush follows a failed dispatch.
    if (!usable_)
        return;
    usable_ = false;
    notifier_->setEnabled(false);
    const int error = wl_display_get_error(display_);
    const wl_interface* interface = nullptr;
    quint32 objectId = 0;
    const quint32 code = wl_display_get_protocol_error(display_, &interface, &objectId);
    // EPROTO with a known interface means the compositor sent a protocol error about one of our
    // objects; any other error is treated as a broken socket and logged with its errno text.
    if (error == EPROTO && interface)
        qCWarning(lcHost).noquote()
            << "[WaylandConnection] The compositor refused a request of" << interface->name
            << "(error" << code << "); flashes stop until Brevola starts again";
    else
        qCWarning(lcHost).noquote()
            << "[WaylandConnection] Lost the compositor:" << std::strerror(error);
    emit lost();
}

void WaylandConnection::onGlobal(void* data, wl_registry* registry, quint32 name,
                                 const char* interface, quint32 version) {
    auto* self = static_cast<WaylandConnection*>(data);
    const QByteArray kind(interface);
    if (kind == wl_compositor_interface.name) {
        self->compositor_ = bind<wl_compositor>(registry, name, &wl_compositor_interface, version,
                                                kCompositorVersion);
    } else if (kind == wl_shm_interface.name) {
        self->shm_ = bind<wl_shm>(registry, name, &wl_shm_interface, version, 1);
    } else if (kind == zwlr_layer_shell_v1_interface.name) {
        self->layerShell_ = bind<zwlr_layer_shell_v1>(
            registry, name, &zwlr_layer_shell_v1_interface, version, kLayerShellVersion);
    } else if (kind == wl_output_interface.name) {
        static const wl_output_listener listener{&ignoreGeometry,
                                                 &ignoreMode,
                                                 &ignoreDone,
                                                 &ignoreScale,
                                                 &WaylandConnection::onOutputName,
                                                 &ignoreDescription};
        // Each Output is heap-allocated, so the pointer given to its listener stays valid while
        // outputs_ grows or drops other entries.
        auto output = std::make_unique<Output>();
        output->globalName = name;
        output->proxy =
            bind<wl_output>(registry, name, &wl_output_interface, version, kOutputVersion);
        wl_output_add_listener(output->proxy, &listener, output.get());
        self->outputs_.push_back(std::move(output));
    }
}

void WaylandConnection::onGlobalRemove(void* data, wl_registry*, quint32 name) {
    auto& outputs = static_cast<WaylandConnection*>(data)->outputs_;
    const auto gone = std::find_if(outputs.begin(), outputs.end(), [name](const auto& output) {
        return output->globalName == name;
    });
    if (gone == outputs.end())
        return;
    releaseOutput((*gone)->proxy);
    outputs.erase(gone);
}

void WaylandConnection::onOutputName(void* data, wl_output*, const char* name) {
    // This event is sent only to outputs bound at version 4 or higher; an output bound lower keeps
    // an empty name.
    static_cast<Output*>(data)->name = QString::fromUtf8(name);
}

} // namespace brevola::host
