#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

struct wl_compositor;
struct wl_display;
struct wl_output;
struct wl_registry;
struct wl_shm;
struct zwlr_layer_shell_v1;
class QSocketNotifier;

namespace brevola::host {

// A connection of our own to the Wayland compositor, apart from the one Qt's platform
// plugin may hold: the flash surfaces live on it, so they need no Qt support for the
// layer-shell protocol, and a protocol error on it cannot take the main window down.
// Its events are read from Qt's event loop.
class WaylandConnection : public QObject {
    Q_OBJECT
public:
    // Connects to the compositor named by WAYLAND_DISPLAY and reads its globals and
    // outputs; null when no compositor answers or it lacks a compositor or shared memory.
    static std::unique_ptr<WaylandConnection> open();
    ~WaylandConnection() override;

    wl_display* display() const { return display_; }
    wl_compositor* compositor() const { return compositor_; }
    wl_shm* shm() const { return shm_; }
    // Null when the compositor does not offer the layer-shell protocol.
    zwlr_layer_shell_v1* layerShell() const { return layerShell_; }

    // The output Qt calls by this screen name, or null when there is none of that name.
    wl_output* output(const QString& name) const;

    // Sends the requests made so far; call after each batch, such as a commit.
    void flush();

    // False once the compositor has gone or closed the connection over an error.
    bool isUsable() const { return usable_; }

signals:
    // The connection broke; nothing made on it shows any more.
    void lost();

private:
    struct Output {
        wl_output* proxy = nullptr;
        quint32 globalName = 0;
        QString name;
    };

    explicit WaylandConnection(wl_display* display);
    bool readGlobals();
    void readEvents();
    void checkError();

    static void onGlobal(void* data, wl_registry* registry, quint32 name, const char* interface,
                         quint32 version);
    static void onGlobalRemove(void* data, wl_registry* registry, quint32 name);
    static void onOutputName(void* data, wl_output* output, const char* name);

    wl_display* display_;
    wl_registry* registry_ = nullptr;
    wl_compositor* compositor_ = nullptr;
    wl_shm* shm_ = nullptr;
    zwlr_layer_shell_v1* layerShell_ = nullptr;
    std::vector<std::unique_ptr<Output>> outputs_;
    QSocketNotifier* notifier_ = nullptr;
    bool usable_ = true;
};

} // namespace brevola::host
