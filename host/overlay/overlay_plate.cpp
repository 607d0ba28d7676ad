#include "host/overlay/overlay_plate.h"

#include <QPainter>

namespace brevola::host {

OverlayPlate::OverlayPlate(QWidget* parent) : OverlayLayer(parent) {
    setObjectName(QStringLiteral("overlayBackground"));
}

void OverlayPlate::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(strength());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, qRound(kOpacity * 255)));
    painter.drawRoundedRect(rect(), kCornerRadius, kCornerRadius);
}

} // namespace brevola::host
