/*
 * A round button that draws its glyph as text on a translucent white disc; the disc brightens
 * while pressed, and a white ring appears only while the button has focus.
 */
#include "screens/moment/circle_button.h"

#include "theme/colour_alpha.h"

#include <QPainter>

namespace brevola {

CircleButton::CircleButton(const QString& glyph, const QString& tooltip, int diameter,
                           int glyphSize, QWidget* parent)
    : QAbstractButton(parent), glyphSize_(glyphSize) {
    setText(glyph);
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    // The button is a fixed square, so the ellipse in rect() is a circle.
    setFixedSize(diameter, diameter);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void CircleButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(hasFocus() ? QPen(Qt::white, 2) : Qt::NoPen);
    painter.setBrush(withAlpha(Qt::white, isDown() ? 0.32 : 0.22));
    // Inset by one pixel so the 2-pixel focus ring is not clipped.
    painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    QFont font = this->font();
    font.setPixelSize(glyphSize_);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace brevola
