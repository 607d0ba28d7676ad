#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace brevola::host {

// What one display shows of a flash, and where on it.
struct PlacedFlash {
    // The laid-out flash, premultiplied ARGB, at a whole device pixel ratio.
    QImage content;
    // The display's name as Qt gives it (QScreen::name()) and its size in logical pixels.
    QString screenName;
    QSizeF displaySize;
    // Fractions of the display's free space: 0 is the left or top edge, 1 the right or bottom.
    double positionX = 0.5;
    double positionY = 0.5;
};

// Top-left corner of content placed at fractions of a display's free space, so 0/0 is the
// top left corner, 1/1 the bottom right and 0.5/0.5 the centre. Windows and layer surfaces
// place flashes alike.
inline QPointF originInFreeSpace(const QRectF& display, QSizeF content, double positionX,
                                 double positionY) {
    return {display.x() + positionX * (display.width() - content.width()),
            display.y() + positionY * (display.height() - content.height())};
}

// Puts flashes on screen without windows of Qt's, for sessions where such windows can
// neither place themselves nor stay above others (a Wayland compositor with no X display).
// The platform supplies one only where it is needed.
class FlashOutput {
public:
    virtual ~FlashOutput() = default;
    // Puts the flash up, one picture per display, fading in over fadeInSeconds (0: at
    // once). A flash on screen goes at once; one fading out finishes its fade.
    virtual void show(const QList<PlacedFlash>& flashes, double fadeInSeconds) = 0;
    // Fades the flash on screen out over fadeOutSeconds and takes it away.
    virtual void hide(double fadeOutSeconds) = 0;
};

} // namespace brevola::host
