#pragma once

#include "host/platform/linux/wayland/layer_flash_surface.h"

#include <QList>
#include <QObject>

#include <memory>

namespace brevola::host {

class WaylandConnection;

// Puts flashes on a Wayland compositor's overlay layer through the layer-shell protocol,
// on a connection of its own: for sessions with no X display to put windows on.
class LayerShellFlashOutput : public QObject, public FlashOutput {
    Q_OBJECT
public:
    // Null when no Wayland compositor answers or it does not offer the layer-shell protocol.
    static std::unique_ptr<LayerShellFlashOutput> connectToCompositor();
    ~LayerShellFlashOutput() override;

    // One layer surface per display.
    void show(const QList<PlacedFlash>& flashes, double fadeInSeconds) override;
    void hide(double fadeOutSeconds) override;

    // The surfaces of the flash on screen, and those still fading out.
    const QList<LayerFlashSurface*>& shownSurfaces() const { return shown_; }
    const QList<LayerFlashSurface*>& fadingSurfaces() const { return fading_; }

private:
    explicit LayerShellFlashOutput(std::unique_ptr<WaylandConnection> connection);
    // Lets go of a surface that has faded out or that the compositor took away.
    void forget(LayerFlashSurface* surface);
    void dropAll();

    std::unique_ptr<WaylandConnection> connection_;
    QList<LayerFlashSurface*> shown_;
    QList<LayerFlashSurface*> fading_;
};

} // namespace brevola::host
