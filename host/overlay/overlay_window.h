#pragma once

#include <QImage>
#include <QWidget>

class QScreen;

namespace brevola::host {

class OverlayImageView;
class OverlayPlate;
class OverlayTextLabel;
struct OverlayLayout;

// One borderless, click-through, translucent window that shows a flash on one display.
// It never takes focus and stays above ordinary windows.
class OverlayWindow : public QWidget {
    Q_OBJECT
    // How strongly the flash is painted, 0 to 1: the fade. It is carried by the painted
    // pixels rather than the window's opacity, because some compositors (GNOME's) draw a
    // newly mapped window at full strength whatever opacity it was given.
    Q_PROPERTY(double contentOpacity READ contentOpacity WRITE setContentOpacity)
public:
    explicit OverlayWindow(QScreen* screen);

    OverlayTextLabel& textLabel() { return *label_; }
    OverlayPlate& plate() { return *plate_; }
    OverlayImageView& imageView() { return *image_; }

    // Places the three layers by the layout; a null image leaves the image view hidden.
    void arrange(const OverlayLayout& layout, const QImage& image, bool showsText,
                 bool textBackground);

    double contentOpacity() const;
    // Repaints at once and sends the pixels to the window system, so every step of a fade
    // reaches the screen when it is made.
    void setContentOpacity(double opacity);

    // The window flags a flash needs; they must all be set before the first show.
    static Qt::WindowFlags windowFlags();

private:
    double contentOpacity_ = 1.0;
    OverlayPlate* plate_;
    OverlayImageView* image_;
    OverlayTextLabel* label_;
};

} // namespace brevola::host
