#include "host/platform/linux/wayland/layer_flash_surface.h"

#include "host/platform/linux/wayland/layer_shell_protocol.h"
#include "host/platform/linux/wayland/shm_buffer.h"
#include "host/platform/linux/wayland/wayland_connection.h"

#include <QPainter>
#include <QtMath>

#include <wayland-client.h>

#include <climits>

namespace brevola::host {
namespace {

// Each fade step needs a buffer the compositor is not reading; three cover one on screen,
// one queued and one being drawn.
constexpr std::size_t kMaxBuffers = 3;

int bufferScale(const QImage& content) {
    return std::max(1, qRound(content.devicePixelRatio()));
}

QRect placement(const PlacedFlash& flash) {
    const int scale = bufferScale(flash.content);
    const QSize size(qCeil(double(flash.content.width()) / scale),
                     qCeil(double(flash.content.height()) / scale));
    const QPointF origin = originInFreeSpace(QRectF(QPointF(0, 0), flash.displaySize), size,
                                             flash.positionX, flash.positionY);
    return {origin.toPoint(), size};
}

} // namespace

LayerFlashSurface::LayerFlashSurface(WaylandConnection& connection, const PlacedFlash& flash,
                                     double fadeInSeconds)
    : connection_(connection), content_(flash.content), frame_(placement(flash)) {
    fadeOutEnd_.setSingleShot(true);
    fadeOutEnd_.setTimerType(Qt::PreciseTimer);
    connect(&fadeOutEnd_, &QTimer::timeout, this, &LayerFlashSurface::finish);
    if (fadeInSeconds > 0)
        opacity_.start(0, 1, fadeInSeconds);
    else
        opacity_.hold(1);

    surface_ = wl_compositor_create_surface(connection.compositor());
    // An empty input region: clicks and touches go to whatever lies below.
    wl_region* nothing = wl_compositor_create_region(connection.compositor());
    wl_surface_set_input_region(surface_, nothing);
    wl_region_destroy(nothing);
    wl_surface_set_buffer_scale(surface_, bufferScale(content_));

    layerSurface_ = zwlr_layer_shell_v1_get_layer_surface(
        connection.layerShell(), surface_, connection.output(flash.screenName),
        ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, "brevola-flash");
    static const zwlr_layer_surface_v1_listener listener{&LayerFlashSurface::onConfigure,
                                                         &LayerFlashSurface::onClosed};
    zwlr_layer_surface_v1_add_listener(layerSurface_, &listener, this);
    zwlr_layer_surface_v1_set_size(layerSurface_, quint32(frame_.width()),
                                   quint32(frame_.height()));
    // Anchored to the top left corner and counted from the display's own edges, over any
    // panel's reserved room, as the same position puts an X11 window.
    zwlr_layer_surface_v1_set_anchor(layerSurface_, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP |
                                                        ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT);
    zwlr_layer_surface_v1_set_exclusive_zone(layerSurface_, -1);
    zwlr_layer_surface_v1_set_margin(layerSurface_, frame_.y(), 0, 0, frame_.x());
    zwlr_layer_surface_v1_set_keyboard_interactivity(
        layerSurface_, ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_NONE);
    // The first commit carries no picture: the compositor answers it with a configure.
    wl_surface_commit(surface_);
    connection.flush();
}

LayerFlashSurface::~LayerFlashSurface() {
    if (frameCallback_)
        wl_callback_destroy(frameCallback_);
    zwlr_layer_surface_v1_destroy(layerSurface_);
    wl_surface_destroy(surface_);
    connection_.flush();
}

void LayerFlashSurface::fadeOut(double seconds) {
    if (fadingOut_)
        return;
    fadingOut_ = true;
    opacity_.start(shownOpacity_, 0, seconds);
    fadeOutEnd_.start(qRound(seconds * 1000));
    // A frame already asked for carries the fade on; otherwise it starts here.
    if (!frameCallback_)
        draw();
}

void LayerFlashSurface::configure(quint32 serial) {
    zwlr_layer_surface_v1_ack_configure(layerSurface_, serial);
    configured_ = true;
    if (!frameCallback_)
        draw();
}

void LayerFlashSurface::draw() {
    if (!configured_ || finished_)
        return;
    const double opacity = opacity_.value();
    if (ShmBuffer* buffer = freeBuffer()) {
        QImage& target = buffer->image();
        target.fill(Qt::transparent);
        QPainter painter(&target);
        painter.setOpacity(opacity);
        painter.drawImage(target.rect(), content_);
        painter.end();
        wl_surface_attach(surface_, buffer->buffer(), 0, 0);
        wl_surface_damage(surface_, 0, 0, INT_MAX, INT_MAX);
        buffer->markBusy();
        shownOpacity_ = opacity;
    }
    // With every buffer still in the compositor's hands this frame is skipped, and the
    // next one tries again.
    if (opacity_.isRunning()) {
        static const wl_callback_listener listener{&LayerFlashSurface::onFrame};
        frameCallback_ = wl_surface_frame(surface_);
        wl_callback_add_listener(frameCallback_, &listener, this);
    }
    wl_surface_commit(surface_);
    connection_.flush();
    if (fadingOut_ && !opacity_.isRunning())
        finish();
}

ShmBuffer* LayerFlashSurface::freeBuffer() {
    for (const auto& buffer : buffers_)
        if (!buffer->isBusy())
            return buffer.get();
    if (buffers_.size() >= kMaxBuffers)
        return nullptr;
    auto buffer = ShmBuffer::create(connection_.shm(), content_.size());
    if (!buffer)
        return nullptr;
    buffers_.push_back(std::move(buffer));
    return buffers_.back().get();
}

void LayerFlashSurface::finish() {
    if (finished_)
        return;
    finished_ = true;
    fadeOutEnd_.stop();
    emit gone();
}

void LayerFlashSurface::onConfigure(void* data, zwlr_layer_surface_v1*, quint32 serial, quint32,
                                    quint32) {
    static_cast<LayerFlashSurface*>(data)->configure(serial);
}

void LayerFlashSurface::onClosed(void* data, zwlr_layer_surface_v1*) {
    static_cast<LayerFlashSurface*>(data)->finish();
}

void LayerFlashSurface::onFrame(void* data, wl_callback* callback, quint32) {
    auto* self = static_cast<LayerFlashSurface*>(data);
    wl_callback_destroy(callback);
    self->frameCallback_ = nullptr;
    self->draw();
}

} // namespace brevola::host
