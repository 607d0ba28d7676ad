/*
 * Animates a button's icon as a rotating three-quarter arc while work runs, driven by an 80 ms
 * timer this object owns, and restores the idle icon when the work ends. The object is a child of
 * the button, so it is destroyed along with the button. isBusy is simply the timer's state, so
 * calling setBusy with the current state does nothing.
 */
#include "widgets/busy_icon.h"

#include "theme/app_theme.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPixmap>

namespace brevola {

namespace {

constexpr int kFrames = 12;
constexpr int kFrameMs = 80;
constexpr qreal kStroke = 2.0;

QPixmap arcFrame(int frame, const QSize& size, qreal ratio, const QColor& colour) {
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, kStroke, Qt::SolidLine, Qt::RoundCap));
    const QRectF area = QRectF(QPointF(0, 0), size).adjusted(kStroke, kStroke, -kStroke, -kStroke);
    // Angles are in sixteenths of a degree, and each of the 12 frames steps 30 degrees clockwise;
    // for example, frame 3 starts at -1440, which is -90 degrees.
    const int startAngle = -frame * 360 / kFrames * 16;
    painter.drawArc(area, startAngle, 270 * 16);
    return pixmap;
}

} // namespace

BusyIcon::BusyIcon(QAbstractButton& button, QIcon idleIcon)
    : QObject(&button), button_(button), idleIcon_(std::move(idleIcon)) {
    timer_.setInterval(kFrameMs);
    connect(&timer_, &QTimer::timeout, this, &BusyIcon::showFrame);
    button_.setIcon(idleIcon_);
}

void BusyIcon::setBusy(bool busy) {
    if (busy == isBusy())
        return;
    if (!busy) {
        timer_.stop();
        button_.setIcon(idleIcon_);
        return;
    }
    // Drawing the first frame at once avoids an 80 ms gap that would still show the idle icon.
    frame_ = 0;
    timer_.start();
    showFrame();
}

void BusyIcon::showFrame() {
    // The arc keeps the accent colour while the button is disabled for the work.
    const QPixmap pixmap =
        arcFrame(frame_, button_.iconSize(), button_.devicePixelRatioF(), AppTheme::accent());
    QIcon icon;
    icon.addPixmap(pixmap, QIcon::Normal);
    icon.addPixmap(pixmap, QIcon::Disabled);
    button_.setIcon(icon);
    frame_ = (frame_ + 1) % kFrames;
}

} // namespace brevola
