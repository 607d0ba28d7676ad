#pragma once

#include "host/overlay/overlay_layer.h"

#include <QPixmap>

namespace brevola::host {

// The flash's goal image, drawn to fill its frame.
class OverlayImageView : public OverlayLayer {
    Q_OBJECT
public:
    explicit OverlayImageView(QWidget* parent);

    void setPixmap(const QPixmap& pixmap);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap pixmap_;
};

} // namespace brevola::host
