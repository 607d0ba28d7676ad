/*
 * Shows a half sun on a horizon line with three rays, and a letter-spaced caption under it. A
 * looping animation moves a value from 0 to 1 and back, and each step repaints. The paint eases
 * that value and uses it to scale the whole drawing between 96 % and 102 % and to set its opacity
 * between 70 % and 100 %.
 */
#include "screens/moment/breath_cue.h"

#include "theme/colour_alpha.h"
#include "widgets/accessible_controls.h"

#include <QEasingCurve>
#include <QPainter>
#include <QtMath>

namespace brevola {

namespace {

// Icon height, gap and caption height in pixels; with 8 pixels of padding, sizeHint comes to 40 +
// 12 + 16 + 8 = 76 pixels tall.
constexpr int kIcon = 40;
constexpr int kGap = 12;
constexpr int kTextHeight = 16;

} // namespace

BreathCue::BreathCue(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    exposeAsText(*this);
    setAccessibleName(QStringLiteral("Take a breath"));
    breath_.setDuration(kBreathMs);
    // With key values 0, 1, 0 over 10000 ms, each loop rises for 5 s and falls for 5 s.
    breath_.setKeyValueAt(0.0, 0.0);
    breath_.setKeyValueAt(0.5, 1.0);
    breath_.setKeyValueAt(1.0, 0.0);
    breath_.setLoopCount(-1);
    connect(&breath_, &QVariantAnimation::valueChanged, this, [this] { update(); });
    breath_.start();
}

QSize BreathCue::sizeHint() const {
    return {220, kIcon + kGap + kTextHeight + 8};
}

qreal BreathCue::phase() const {
    // The InOutQuad curve slows the breath at both ends; for example, a raw value of 0.25 becomes
    // 0.125.
    return QEasingCurve(QEasingCurve::InOutQuad).valueForProgress(breath_.currentValue().toReal());
}

void BreathCue::paintEvent(QPaintEvent*) {
    const qreal t = phase();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(0.7 + 0.3 * t);
    const QPointF centre = QRectF(rect()).center();
    // The two translations scale about the centre rather than the top-left corner.
    const qreal scale = 0.96 + 0.06 * t;
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.translate(-centre);

    // A sun half over the horizon, with its rays.
    const qreal top = (height() - sizeHint().height()) / 2.0 + 4;
    // The sun's centre sits 72 % down the icon box; `top` centres the 76-pixel content vertically
    // and adds 4.
    const QPointF sun(width() / 2.0, top + kIcon * 0.72);
    painter.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const qreal radius = kIcon * 0.26;
    // Qt measures arc angles in sixteenths of a degree, so 0 to 180 * 16 draws the upper half.
    painter.drawArc(QRectF(sun.x() - radius, sun.y() - radius, 2 * radius, 2 * radius), 0,
                    180 * 16);
    painter.drawLine(QPointF(sun.x() - kIcon * 0.45, sun.y()),
                     QPointF(sun.x() + kIcon * 0.45, sun.y()));
    for (const qreal degrees : {30.0, 90.0, 150.0}) {
        const qreal radians = qDegreesToRadians(degrees);
        const QPointF direction(qCos(radians), -qSin(radians));
        painter.drawLine(sun + direction * (radius + 4), sun + direction * (radius + 9));
    }

    QFont font = this->font();
    font.setPixelSize(12);
    font.setWeight(QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    painter.setFont(font);
    painter.setPen(withAlpha(Qt::white, 0.9));
    painter.drawText(QRectF(0, top + kIcon + kGap, width(), kTextHeight), Qt::AlignCenter,
                     QStringLiteral("TAKE A BREATH"));
}

} // namespace brevola
