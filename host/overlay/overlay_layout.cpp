#include "host/overlay/overlay_layout.h"

#include "host/platform/flash_output.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace brevola::host {

QSizeF OverlayLayout::imageSize(QSize natural) {
    if (natural.isEmpty())
        return {};
    const double aspect = double(natural.width()) / natural.height();
    auto wholePixels = [](double length) { return std::max(1.0, std::round(length)); };
    if (aspect > 1) {
        const double width = std::min<double>(natural.width(), kMaxImageSide);
        return {width, wholePixels(width / aspect)};
    }
    const double height = std::min<double>(natural.height(), kMaxImageSide);
    return {wholePixels(aspect * height), height};
}

double OverlayLayout::maxTextHeight(double displayHeight) {
    const double imageRoom = kMaxImageSide + 2 * kImageMargin + kImageTextGap;
    // On a display too small for both, text may take half of it.
    return std::max(displayHeight - kTextPaddingY - imageRoom, displayHeight / 2 - kTextPaddingY);
}

OverlayLayout OverlayLayout::arrange(std::optional<QSizeF> fittedText, std::optional<QSizeF> image,
                                     double maxTextWidth) {
    const QSizeF box = fittedText
                           ? QSizeF(std::min(maxTextWidth, fittedText->width() + kTextPaddingX),
                                    fittedText->height() + kTextPaddingY)
                           : QSizeF(0, 0);
    const QSizeF picture = image.value_or(QSizeF(0, 0));

    OverlayLayout layout;
    double gap = 0;
    if (fittedText && image) {
        gap = kImageTextGap;
        layout.content = {std::max(box.width(), picture.width() + 2 * kImageMargin),
                          picture.height() + 2 * kImageMargin + gap + box.height()};
    } else if (fittedText) {
        layout.content = box;
    } else if (image) {
        layout.content = {picture.width() + 2 * kImageMargin, picture.height() + 2 * kImageMargin};
    }

    // The text sits centred in its box at the bottom of the content.
    if (fittedText) {
        const double width = std::min(box.width(), fittedText->width());
        const double top =
            layout.content.height() - box.height() + (box.height() - fittedText->height()) / 2;
        layout.label =
            QRectF((layout.content.width() - width) / 2, top, width, fittedText->height());
    }
    // The image sits above the text box with its margin and the gap between them.
    if (image) {
        const double bottom = layout.content.height() - box.height() - gap - kImageMargin;
        layout.image = QRectF((layout.content.width() - picture.width()) / 2,
                              bottom - picture.height(), picture.width(), picture.height());
    }
    layout.background = QRectF(QPointF(0, 0), layout.content);
    return layout;
}

QPointF OverlayLayout::windowOrigin(const QRectF& display, QSizeF content, double positionX,
                                    double positionY) {
    return originInFreeSpace(display, content, positionX, positionY);
}

QRect OverlayLayout::windowFrame(const QRectF& display, QSizeF content, double positionX,
                                 double positionY) {
    const QPointF origin = windowOrigin(display, content, positionX, positionY);
    return {origin.toPoint(), QSize(qCeil(content.width()), qCeil(content.height()))};
}

QRect OverlayLayout::pixelFrame(const QRectF& frame) {
    return {QPoint(qFloor(frame.x()), qFloor(frame.y())),
            QSize(qRound(frame.width()), qRound(frame.height()))};
}

double OverlayLayout::fadeInSeconds(qint64 durationMs) {
    // One division, so 150 ms gives exactly 0.05 s and fades.
    return std::min(double(durationMs) / 3000.0, 0.3);
}

} // namespace brevola::host
