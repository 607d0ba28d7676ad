#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <optional>

namespace brevola::host {

// The arithmetic of one flash window: where the text, image and plate go inside it,
// and where the window goes on its display. Rectangles are in Qt's window coordinates
// (origin top left, y downwards).
struct OverlayLayout {
    QSizeF content{0, 0};
    QRectF label;      // empty when there is no text
    QRectF image;      // empty when there is no image
    QRectF background; // the whole content: the plate sits behind text and image together

    // The room around the text, and the margins around an image.
    static constexpr double kTextPaddingX = 40;
    static constexpr double kTextPaddingY = 20;
    static constexpr double kImageMargin = 16;
    static constexpr double kImageTextGap = 12;
    static constexpr double kMaxImageSide = 300;
    static constexpr double kMaxTextWidthShare = 0.8;

    // Text is never taller than this share of its display, less its padding and the room a
    // goal image takes above it, so a window with both still fits on the display.
    static double maxTextHeight(double displayHeight);
    // Longer texts are cut before they are measured: no display shows more at a readable
    // size, and measuring is what takes time.
    static constexpr qsizetype kMaxShownCharacters = 2000;
    // Text that does not fit is shrunk down to this size before it is cut.
    static constexpr int kMinFontPixels = 14;

    // Fits an image into 300 points on its longer side, keeping its aspect, in whole
    // pixels (at least one each way) so the window around it is exactly as large.
    static QSizeF imageSize(QSize natural);

    // fittedText is the size the wrapped text takes; maxTextWidth bounds its box.
    static OverlayLayout arrange(std::optional<QSizeF> fittedText, std::optional<QSizeF> image,
                                 double maxTextWidth);

    // Top-left corner of the window: fractions of the display's free space, so 0/0 is
    // the top left corner, 1/1 the bottom right and 0.5/0.5 the centre.
    static QPointF windowOrigin(const QRectF& display, QSizeF content, double positionX,
                                double positionY);
    // The window's frame in whole pixels: the origin rounded, the size the content's own.
    // (Growing a fractional rectangle to whole pixels would add a pixel each way.)
    static QRect windowFrame(const QRectF& display, QSizeF content, double positionX,
                             double positionY);
    // A layer's frame in whole pixels, keeping its size: the position is rounded down.
    static QRect pixelFrame(const QRectF& frame);

    // A third of the flash, at most 0.3 s; the caller skips fades shorter than kMinFadeIn.
    static double fadeInSeconds(qint64 durationMs);
    static constexpr double kMinFadeIn = 0.05;
    static constexpr double kFadeOutSeconds = 0.25;
};

} // namespace brevola::host
