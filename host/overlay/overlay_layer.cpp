#include "host/overlay/overlay_layer.h"

namespace brevola::host {

OverlayLayer::OverlayLayer(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OverlayLayer::setStrength(double strength) {
    strength_ = strength;
    update();
}

} // namespace brevola::host
