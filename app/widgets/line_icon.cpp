#include "widgets/line_icon.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace brevola {

namespace {

// Icons are designed on a 24-unit grid and scaled to the requested area.
constexpr qreal kGrid = 24.0;
constexpr qreal kStroke = 1.8;

void drawDashboard(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    for (const QRectF& tile : {QRectF(3.5, 3.5, 7, 9), QRectF(3.5, 15.5, 7, 5),
                               QRectF(13.5, 3.5, 7, 5), QRectF(13.5, 11.5, 7, 9)})
        painter.drawRoundedRect(tile, 1.5, 1.5);
}

void drawQuote(QPainter& painter) {
    for (const qreal x : {7.5, 15.5}) {
        painter.setBrush(painter.pen().color());
        painter.drawEllipse(QPointF(x, 9.5), 2.6, 2.6);
        QPainterPath tail(QPointF(x + 2.6, 9.5));
        tail.quadTo(QPointF(x + 2.9, 15.0), QPointF(x - 1.8, 17.8));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tail);
    }
}

QPointF onCircle(const QPointF& centre, qreal radius, qreal degrees) {
    const qreal radians = degrees * std::numbers::pi / 180.0;
    return {centre.x() + radius * std::cos(radians), centre.y() - radius * std::sin(radians)};
}

void drawHistory(QPainter& painter) {
    const QPointF centre(12.8, 12.0);
    const qreal radius = 8.0;
    // An open circle running anticlockwise from lower left to upper left, ending in an arrow.
    const qreal startDegrees = 205.0;
    const qreal spanDegrees = 290.0;
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                    static_cast<int>(startDegrees * 16), static_cast<int>(spanDegrees * 16));

    const QPointF tip = onCircle(centre, radius, startDegrees + spanDegrees);
    const QPointF ahead = onCircle(centre, radius, startDegrees + spanDegrees + 12.0);
    QLineF barb(tip, tip - (ahead - tip));
    barb.setLength(3.2);
    for (const qreal turn : {-45.0, 45.0}) {
        QLineF side = barb;
        side.setAngle(barb.angle() + turn);
        painter.drawLine(side);
    }

    painter.drawPolyline(QPolygonF{QPointF(12.8, 7.8), QPointF(12.8, 12.4), QPointF(15.8, 14.2)});
}

void drawSettings(QPainter& painter) {
    const QPointF centre(12.0, 12.0);
    constexpr int kTeeth = 8;
    constexpr qreal kToothStep = 360.0 / kTeeth;
    QPolygonF outline;
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        const qreal middle = tooth * kToothStep;
        outline << onCircle(centre, 6.6, middle - 15.5) << onCircle(centre, 9.2, middle - 9.0)
                << onCircle(centre, 9.2, middle + 9.0) << onCircle(centre, 6.6, middle + 15.5);
    }
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(outline);
    painter.drawEllipse(centre, 2.8, 2.8);
}

void drawPlay(QPainter& painter) {
    painter.setBrush(painter.pen().color());
    painter.drawPolygon(QPolygonF{QPointF(8.5, 6.5), QPointF(17.5, 12.0), QPointF(8.5, 17.5)});
}

void drawPause(QPainter& painter) {
    painter.setBrush(painter.pen().color());
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(7.0, 6.0, 3.4, 12.0), 1.0, 1.0);
    painter.drawRoundedRect(QRectF(13.6, 6.0, 3.4, 12.0), 1.0, 1.0);
}

void drawChevronUp(QPainter& painter) {
    painter.drawPolyline(QPolygonF{QPointF(7.0, 14.5), QPointF(12.0, 9.5), QPointF(17.0, 14.5)});
}

void drawRefresh(QPainter& painter) {
    const QPointF centre(12.0, 12.0);
    const qreal radius = 7.5;
    painter.setBrush(Qt::NoBrush);
    // Nearly a full turn, the gap at the upper right where the arrow head sits.
    painter.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                    60 * 16, 300 * 16);
    const QPointF tip = onCircle(centre, radius, 60.0);
    painter.drawPolyline(QPolygonF{tip + QPointF(-4.2, -0.6), tip, tip + QPointF(0.6, -4.2)});
}

void drawDelete(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(4.5, 6.5), QPointF(19.5, 6.5));
    painter.drawPolyline(
        QPolygonF{QPointF(9.5, 6.5), QPointF(9.5, 4.0), QPointF(14.5, 4.0), QPointF(14.5, 6.5)});
    painter.drawRoundedRect(QRectF(6.5, 6.5, 11.0, 13.5), 1.5, 1.5);
    painter.drawLine(QPointF(10.5, 10.0), QPointF(10.5, 16.5));
    painter.drawLine(QPointF(13.5, 10.0), QPointF(13.5, 16.5));
}

void drawFire(QPainter& painter) {
    QPainterPath flame(QPointF(12.0, 21.0));
    flame.cubicTo(QPointF(7.0, 21.0), QPointF(5.0, 17.5), QPointF(6.0, 14.0));
    flame.cubicTo(QPointF(7.0, 10.5), QPointF(10.5, 9.0), QPointF(11.0, 3.0));
    flame.cubicTo(QPointF(15.0, 6.0), QPointF(19.0, 10.0), QPointF(18.5, 15.0));
    flame.cubicTo(QPointF(18.0, 18.5), QPointF(15.5, 21.0), QPointF(12.0, 21.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(flame);
    QPainterPath core(QPointF(12.0, 21.0));
    core.cubicTo(QPointF(9.5, 21.0), QPointF(9.0, 18.0), QPointF(10.0, 16.5));
    core.cubicTo(QPointF(11.0, 15.0), QPointF(12.0, 14.5), QPointF(12.5, 12.5));
    core.cubicTo(QPointF(14.5, 14.5), QPointF(15.0, 18.5), QPointF(12.0, 21.0));
    painter.drawPath(core);
}

// The frame every calendar icon shares: a page with a header line and two rings.
void drawCalendarFrame(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(3.5, 5.0, 17.0, 15.5), 2.0, 2.0);
    painter.drawLine(QPointF(3.5, 9.5), QPointF(20.5, 9.5));
    painter.drawLine(QPointF(8.0, 3.0), QPointF(8.0, 6.5));
    painter.drawLine(QPointF(16.0, 3.0), QPointF(16.0, 6.5));
}

void drawCalendarDay(QPainter& painter) {
    drawCalendarFrame(painter);
    painter.setBrush(painter.pen().color());
    painter.drawRect(QRectF(13.5, 13.5, 3.0, 3.0));
}

void drawDateRange(QPainter& painter) {
    drawCalendarFrame(painter);
    painter.setBrush(painter.pen().color());
    for (const qreal x : {7.0, 11.0, 15.0})
        painter.drawEllipse(QPointF(x + 1.0, 14.0), 0.6, 0.6);
}

void drawCalendarMonth(QPainter& painter) {
    drawCalendarFrame(painter);
    painter.setBrush(painter.pen().color());
    for (const qreal y : {13.0, 17.0})
        for (const qreal x : {8.0, 12.0, 16.0})
            painter.drawEllipse(QPointF(x, y), 0.6, 0.6);
}

void drawCheckCircle(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(12.0, 12.0), 8.5, 8.5);
    painter.drawPolyline(QPolygonF{QPointF(8.0, 12.3), QPointF(10.8, 15.0), QPointF(16.2, 9.3)});
}

void drawTimer(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(12.0, 13.5), 7.5, 7.5);
    painter.drawLine(QPointF(9.5, 3.0), QPointF(14.5, 3.0));
    painter.drawLine(QPointF(12.0, 13.5), QPointF(12.0, 9.0));
}

void drawPlace(QPainter& painter) {
    QPainterPath pin(QPointF(12.0, 21.0));
    pin.cubicTo(QPointF(8.0, 16.5), QPointF(5.5, 13.0), QPointF(5.5, 9.5));
    pin.arcTo(QRectF(5.5, 3.0, 13.0, 13.0), 180.0, -180.0);
    pin.cubicTo(QPointF(18.5, 13.0), QPointF(16.0, 16.5), QPointF(12.0, 21.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(pin);
    painter.drawEllipse(QPointF(12.0, 9.5), 2.3, 2.3);
}

void drawInfo(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(12.0, 12.0), 8.5, 8.5);
    painter.drawLine(QPointF(12.0, 11.0), QPointF(12.0, 16.5));
    painter.setBrush(painter.pen().color());
    painter.drawEllipse(QPointF(12.0, 7.8), 0.5, 0.5);
}

void drawEye(QPainter& painter) {
    QPainterPath outline(QPointF(2.5, 12.0));
    outline.quadTo(QPointF(12.0, 1.5), QPointF(21.5, 12.0));
    outline.quadTo(QPointF(12.0, 22.5), QPointF(2.5, 12.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    painter.drawEllipse(QPointF(12.0, 12.0), 3.0, 3.0);
}

void drawLightBulb(QPainter& painter) {
    QPainterPath bulb(QPointF(9.0, 16.0));
    bulb.cubicTo(QPointF(9.0, 13.5), QPointF(6.0, 12.5), QPointF(6.0, 9.0));
    bulb.arcTo(QRectF(6.0, 3.0, 12.0, 12.0), 180.0, -180.0);
    bulb.cubicTo(QPointF(18.0, 12.5), QPointF(15.0, 13.5), QPointF(15.0, 16.0));
    bulb.closeSubpath();
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(bulb);
    painter.drawLine(QPointF(9.5, 19.0), QPointF(14.5, 19.0));
    painter.drawLine(QPointF(10.5, 21.5), QPointF(13.5, 21.5));
}

void drawArrow(QPainter& painter, qreal direction) {
    // Drawn pointing right, then mirrored for the other way.
    painter.translate(12.0, 12.0);
    painter.scale(direction, 1.0);
    painter.translate(-12.0, -12.0);
    painter.drawLine(QPointF(4.5, 12.0), QPointF(19.0, 12.0));
    painter.drawPolyline(QPolygonF{QPointF(13.0, 6.0), QPointF(19.0, 12.0), QPointF(13.0, 18.0)});
}

void drawShield(QPainter& painter) {
    QPainterPath shield(QPointF(12.0, 3.0));
    shield.lineTo(QPointF(19.5, 6.0));
    shield.cubicTo(QPointF(19.5, 13.5), QPointF(16.5, 18.5), QPointF(12.0, 21.0));
    shield.cubicTo(QPointF(7.5, 18.5), QPointF(4.5, 13.5), QPointF(4.5, 6.0));
    shield.closeSubpath();
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shield);
    painter.drawPolyline(QPolygonF{QPointF(8.8, 12.0), QPointF(11.2, 14.4), QPointF(15.4, 9.8)});
}

void drawFlash(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(QPolygonF{QPointF(13.0, 2.5), QPointF(4.5, 13.5), QPointF(11.5, 13.5),
                                  QPointF(10.5, 21.5), QPointF(19.5, 10.5), QPointF(12.5, 10.5)});
}

// A four-pointed star with a small one beside it.
void drawSparkle(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    QPainterPath star(QPointF(10.0, 3.0));
    star.quadTo(QPointF(11.0, 9.0), QPointF(17.0, 10.0));
    star.quadTo(QPointF(11.0, 11.0), QPointF(10.0, 17.0));
    star.quadTo(QPointF(9.0, 11.0), QPointF(3.0, 10.0));
    star.quadTo(QPointF(9.0, 9.0), QPointF(10.0, 3.0));
    painter.drawPath(star);
    painter.drawLine(QPointF(18.0, 15.0), QPointF(18.0, 21.0));
    painter.drawLine(QPointF(15.0, 18.0), QPointF(21.0, 18.0));
}

void drawErrorCircle(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(12.0, 12.0), 9.5, 9.5);
    painter.drawLine(QPointF(12.0, 7.0), QPointF(12.0, 13.0));
    painter.setBrush(painter.pen().color());
    painter.drawEllipse(QPointF(12.0, 16.8), 0.6, 0.6);
}

} // namespace

void drawLineIcon(QPainter& painter, LineIcon icon, const QRectF& area, const QColor& colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.topLeft());
    painter.scale(area.width() / kGrid, area.height() / kGrid);
    painter.setPen(QPen(colour, kStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (icon) {
    case LineIcon::Dashboard:
        drawDashboard(painter);
        break;
    case LineIcon::Quote:
        drawQuote(painter);
        break;
    case LineIcon::History:
        drawHistory(painter);
        break;
    case LineIcon::Settings:
        drawSettings(painter);
        break;
    case LineIcon::Play:
        drawPlay(painter);
        break;
    case LineIcon::Pause:
        drawPause(painter);
        break;
    case LineIcon::ChevronUp:
        drawChevronUp(painter);
        break;
    case LineIcon::Refresh:
        drawRefresh(painter);
        break;
    case LineIcon::Delete:
        drawDelete(painter);
        break;
    case LineIcon::Fire:
        drawFire(painter);
        break;
    case LineIcon::CalendarDay:
        drawCalendarDay(painter);
        break;
    case LineIcon::DateRange:
        drawDateRange(painter);
        break;
    case LineIcon::CalendarMonth:
        drawCalendarMonth(painter);
        break;
    case LineIcon::CheckCircle:
        drawCheckCircle(painter);
        break;
    case LineIcon::Timer:
        drawTimer(painter);
        break;
    case LineIcon::Place:
        drawPlace(painter);
        break;
    case LineIcon::Info:
        drawInfo(painter);
        break;
    case LineIcon::Eye:
        drawEye(painter);
        break;
    case LineIcon::LightBulb:
        drawLightBulb(painter);
        break;
    case LineIcon::ArrowForward:
        drawArrow(painter, 1.0);
        break;
    case LineIcon::ArrowBack:
        drawArrow(painter, -1.0);
        break;
    case LineIcon::Flash:
        drawFlash(painter);
        break;
    case LineIcon::Sparkle:
        drawSparkle(painter);
        break;
    case LineIcon::ErrorCircle:
        drawErrorCircle(painter);
        break;
    case LineIcon::Shield:
        drawShield(painter);
        break;
    }
    painter.restore();
}

QIcon lineIconImage(LineIcon icon, const QColor& colour, int size) {
    constexpr int kScale = 2;
    QPixmap image(size * kScale, size * kScale);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(kScale);
    QPainter painter(&image);
    drawLineIcon(painter, icon, QRectF(0, 0, size, size), colour);
    painter.end();
    return QIcon(image);
}

} // namespace brevola
