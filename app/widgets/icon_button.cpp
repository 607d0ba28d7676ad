#include "widgets/icon_button.h"

#include "theme/colour_alpha.h"

#include <QPainter>

namespace brevola {

namespace {

constexpr int kPadding = 8;

} // namespace

IconButton::IconButton(LineIcon icon, const QString& toolTip, int iconSize, QWidget* parent)
    : QAbstractButton(parent), icon_(icon), iconSize_(iconSize) {
    setToolTip(toolTip);
    setAccessibleName(toolTip);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void IconButton::setIconColour(const QColor& colour) {
    colour_ = colour;
    update();
}

QSize IconButton::sizeHint() const {
    return {iconSize_ + 2 * kPadding, iconSize_ + 2 * kPadding};
}

void IconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor foreground = colour_.value_or(palette().color(QPalette::Text));
    const QRectF area = QRectF(rect()).adjusted(1.0, 1.0, -1.0, -1.0);
    if (isDown() || underMouse()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(withAlpha(palette().color(QPalette::Text), isDown() ? 0.16 : 0.08));
        painter.drawEllipse(area);
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(area);
    }
    const QRectF iconArea((width() - iconSize_) / 2.0, (height() - iconSize_) / 2.0, iconSize_,
                          iconSize_);
    drawLineIcon(painter, icon_, iconArea, isEnabled() ? foreground : withAlpha(foreground, 0.38));
}

} // namespace brevola
