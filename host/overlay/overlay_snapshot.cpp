#include "host/overlay/overlay_snapshot.h"

#include <QWidget>

namespace brevola::host {

QImage overlaySnapshot(QWidget& window, qreal devicePixelRatio) {
    QImage picture(window.size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    // Children only: the window's own background is the translucent nothing around them.
    window.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

} // namespace brevola::host
