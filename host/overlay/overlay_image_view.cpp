#include "host/overlay/overlay_image_view.h"

#include <QPainter>

namespace brevola::host {

OverlayImageView::OverlayImageView(QWidget* parent) : OverlayLayer(parent) {
    setObjectName(QStringLiteral("overlayImageView"));
}

void OverlayImageView::setPixmap(const QPixmap& pixmap) {
    pixmap_ = pixmap;
    update();
}

void OverlayImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(strength());
    painter.drawPixmap(rect(), pixmap_);
}

} // namespace brevola::host
