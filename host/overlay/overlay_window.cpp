#include "host/overlay/overlay_window.h"

#include "host/overlay/overlay_image_view.h"
#include "host/overlay/overlay_layout.h"
#include "host/overlay/overlay_plate.h"
#include "host/overlay/overlay_text_label.h"
#include "host/platform/capture_exclusion.h"
#include "host/platform/window_system.h"

#include <QPixmap>
#include <QScreen>

namespace brevola::host {

Qt::WindowFlags OverlayWindow::windowFlags() {
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
           Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus |
           Qt::X11BypassWindowManagerHint;
}

OverlayWindow::OverlayWindow(QScreen* screen)
    : QWidget(nullptr, windowFlags()), plate_(new OverlayPlate(this)),
      image_(new OverlayImageView(this)), label_(new OverlayTextLabel(this)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // Names the window for window lists and accessibility tools; never shown on screen.
    setWindowTitle(QStringLiteral("Brevola flash"));
    setScreen(screen);
    setGeometry(screen->geometry());
    excludeFromScreenCapture(*this);
    // Until its first paint the window holds transparent pixels, never stale ones.
    clearToTransparentWhenMapped(*this);

    // Bottom to top: plate, image, text. Each starts empty and out of the way.
    for (QWidget* layer : {static_cast<QWidget*>(plate_), static_cast<QWidget*>(image_)}) {
        layer->setGeometry(0, 0, 0, 0);
        layer->hide();
    }
    label_->setGeometry(0, 0, 0, 0);
}

double OverlayWindow::contentOpacity() const {
    return contentOpacity_;
}

void OverlayWindow::setContentOpacity(double opacity) {
    if (opacity == contentOpacity_)
        return;
    contentOpacity_ = opacity;
    for (OverlayLayer* layer : std::initializer_list<OverlayLayer*>{plate_, image_, label_})
        layer->setStrength(opacity);
    if (!isVisible())
        return;
    repaint();
    flushWindowSystem();
}

void OverlayWindow::arrange(const OverlayLayout& layout, const QImage& image, bool showsText,
                            bool textBackground) {
    label_->setVisible(showsText);
    if (showsText)
        label_->setGeometry(OverlayLayout::pixelFrame(layout.label));

    image_->setVisible(!image.isNull());
    if (!image.isNull()) {
        const QRect frame = OverlayLayout::pixelFrame(layout.image);
        const qreal ratio = devicePixelRatioF();
        QPixmap pixmap = QPixmap::fromImage(
            image.scaled(frame.size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        pixmap.setDevicePixelRatio(ratio);
        image_->setPixmap(pixmap);
        image_->setGeometry(frame);
    }

    plate_->setVisible(textBackground);
    if (textBackground)
        plate_->setGeometry(OverlayLayout::pixelFrame(layout.background));
}

} // namespace brevola::host
