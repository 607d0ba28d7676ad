#pragma once

#include "host/overlay/overlay_layer.h"

namespace brevola::host {

// The dark rounded plate that can sit behind a flash's text and image.
class OverlayPlate : public OverlayLayer {
    Q_OBJECT
public:
    explicit OverlayPlate(QWidget* parent);

    static constexpr double kOpacity = 0.45;
    static constexpr double kCornerRadius = 10;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace brevola::host
