#pragma once

#include "host/platform/flash_output.h"
#include "host/platform/linux/wayland/opacity_ramp.h"

#include <QImage>
#include <QObject>
#include <QRect>
#include <QTimer>

#include <memory>
#include <vector>

struct wl_callback;
struct wl_surface;
struct zwlr_layer_surface_v1;

namespace brevola::host {

class ShmBuffer;
class WaylandConnection;

// One flash on one display: a layer surface on the overlay layer, above every window,
// that never takes the keyboard and lets the pointer through. Its opacity is painted into
// its buffers, one step per frame the compositor asks for.
class LayerFlashSurface : public QObject {
    Q_OBJECT
public:
    // Fades in over fadeInSeconds from now, or shows at full strength with 0.
    LayerFlashSurface(WaylandConnection& connection, const PlacedFlash& flash,
                      double fadeInSeconds);
    ~LayerFlashSurface() override;

    // Fades from the opacity it has now to nothing, then reports gone().
    void fadeOut(double seconds);

    // Where the surface sits on its display, in logical pixels.
    QRect frame() const { return frame_; }
    // The opacity of the picture last handed to the compositor.
    double shownOpacity() const { return shownOpacity_; }

signals:
    // Faded out, or taken away by the compositor.
    void gone();

private:
    void configure(quint32 serial);
    void draw();
    ShmBuffer* freeBuffer();
    void finish();

    static void onConfigure(void* data, zwlr_layer_surface_v1*, quint32 serial, quint32 width,
                            quint32 height);
    static void onClosed(void* data, zwlr_layer_surface_v1*);
    static void onFrame(void* data, wl_callback* callback, quint32 time);

    WaylandConnection& connection_;
    QImage content_;
    QRect frame_;
    wl_surface* surface_ = nullptr;
    zwlr_layer_surface_v1* layerSurface_ = nullptr;
    wl_callback* frameCallback_ = nullptr;
    std::vector<std::unique_ptr<ShmBuffer>> buffers_;
    OpacityRamp opacity_;
    double shownOpacity_ = 0;
    bool configured_ = false;
    bool fadingOut_ = false;
    bool finished_ = false;
    // Ends the fade-out on time even when the compositor stops asking for frames.
    QTimer fadeOutEnd_;
};

} // namespace brevola::host
