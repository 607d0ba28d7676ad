#pragma once

#include <QWidget>

namespace brevola::host {

// One of the layers a flash is painted in (plate, image, text). Each paints at the
// flash's strength, so a fade is carried by the pixels themselves.
class OverlayLayer : public QWidget {
    Q_OBJECT
public:
    explicit OverlayLayer(QWidget* parent);

    double strength() const { return strength_; }
    void setStrength(double strength);

private:
    double strength_ = 1.0;
};

} // namespace brevola::host
