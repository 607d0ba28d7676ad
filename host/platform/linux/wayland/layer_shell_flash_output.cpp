#include "host/platform/linux/wayland/layer_shell_flash_output.h"

#include "host/platform/linux/wayland/wayland_connection.h"

namespace brevola::host {

std::unique_ptr<LayerShellFlashOutput> LayerShellFlashOutput::connectToCompositor() {
    auto connection = WaylandConnection::open();
    if (!connection || !connection->layerShell())
        return nullptr;
    return std::unique_ptr<LayerShellFlashOutput>(new LayerShellFlashOutput(std::move(connection)));
}

LayerShellFlashOutput::LayerShellFlashOutput(std::unique_ptr<WaylandConnection> connection)
    : connection_(std::move(connection)) {
    // Nothing shows any more on a broken connection; let go of what was on it.
    connect(connection_.get(), &WaylandConnection::lost, this, &LayerShellFlashOutput::dropAll);
}

LayerShellFlashOutput::~LayerShellFlashOutput() {
    // The surfaces go before the connection they were made on.
    qDeleteAll(shown_);
    qDeleteAll(fading_);
}

void LayerShellFlashOutput::show(const QList<PlacedFlash>& flashes, double fadeInSeconds) {
    qDeleteAll(std::exchange(shown_, {}));
    if (!connection_->isUsable())
        return;
    for (const PlacedFlash& flash : flashes) {
        // A surface of no size would ask the compositor to stretch it; an empty flash
        // shows nothing anyway.
        if (flash.content.isNull() || flash.content.size().isEmpty())
            continue;
        auto* surface = new LayerFlashSurface(*connection_, flash, fadeInSeconds);
        connect(surface, &LayerFlashSurface::gone, this, [this, surface] { forget(surface); });
        shown_.append(surface);
    }
}

void LayerShellFlashOutput::hide(double fadeOutSeconds) {
    for (LayerFlashSurface* surface : std::exchange(shown_, {})) {
        fading_.append(surface);
        surface->fadeOut(fadeOutSeconds);
    }
}

void LayerShellFlashOutput::forget(LayerFlashSurface* surface) {
    shown_.removeOne(surface);
    fading_.removeOne(surface);
    // It may be in the middle of its own signal.
    surface->deleteLater();
}

void LayerShellFlashOutput::dropAll() {
    qDeleteAll(std::exchange(shown_, {}));
    qDeleteAll(std::exchange(fading_, {}));
}

} // namespace brevola::host
