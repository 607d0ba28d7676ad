#pragma once

#include <QAbstractButton>

namespace brevola {

// A round button in white at 22 % with a white glyph; its tooltip is also its name for
// assistive technology.
class CircleButton : public QAbstractButton {
    Q_OBJECT

public:
    CircleButton(const QString& glyph, const QString& tooltip, int diameter, int glyphSize,
                 QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int glyphSize_;
};

} // namespace brevola
