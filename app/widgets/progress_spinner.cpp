#include "widgets/progress_spinner.h"

#include <QPainter>

namespace brevola {

namespace {

constexpr int kFrameMs = 16;
constexpr int kDegreesPerFrame = 6;
constexpr int kArcDegrees = 270;

} // namespace

ProgressSpinner::ProgressSpinner(int diameter, QColor colour, QWidget* parent)
    : QWidget(parent), diameter_(diameter), colour_(colour) {
    setFixedSize(diameter, diameter);
    setAccessibleName(QStringLiteral("Working"));
    turn_.setInterval(kFrameMs);
    connect(&turn_, &QTimer::timeout, this, [this] {
        angle_ = (angle_ + kDegreesPerFrame) % 360;
        update();
    });
}

void ProgressSpinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal stroke = qMax(2.0, diameter_ / 10.0);
    painter.setPen(QPen(colour_, stroke, Qt::SolidLine, Qt::RoundCap));
    const QRectF ring = QRectF(rect()).adjusted(stroke, stroke, -stroke, -stroke);
    painter.drawArc(ring, -angle_ * 16, kArcDegrees * 16);
}

void ProgressSpinner::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    turn_.start();
}

void ProgressSpinner::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    turn_.stop();
}

} // namespace brevola
