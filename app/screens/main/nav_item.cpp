#include "screens/main/nav_item.h"

#include "l10n/strings.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>

namespace brevola {

namespace {

constexpr int kIconSize = 20;
constexpr int kLabelPixelSize = 14;
constexpr int kHeight = 40;
constexpr int kPaddingX = 12;
constexpr int kGap = 12;
constexpr qreal kRadius = 8.0;
constexpr int kFadeMs = 200;
constexpr qreal kHoverHighlight = 0.5;

} // namespace

NavItem::NavItem(LineIcon icon, const QString& label, QWidget* parent)
    : QAbstractButton(parent), icon_(icon) {
    setText(label);
    setAccessibleName(label);
    setAccessibleDescription(Strings::navDoubleTapToNavigate());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    fade_.setDuration(kFadeMs);
    fade_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        highlight_ = value.toReal();
        update();
    });
}

void NavItem::setSelected(bool selected) {
    if (selected == selected_)
        return;
    selected_ = selected;
    setAccessibleDescription(selected ? Strings::navCurrentlySelected()
                                      : Strings::navDoubleTapToNavigate());
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
    fadeHighlight();
}

qreal NavItem::targetHighlight() const {
    if (selected_)
        return 1.0;
    return underMouse() ? kHoverHighlight : 0.0;
}

void NavItem::fadeHighlight() {
    fade_.stop();
    if (!isVisible()) {
        highlight_ = targetHighlight();
        update();
        return;
    }
    fade_.setStartValue(highlight_);
    fade_.setEndValue(targetHighlight());
    fade_.start();
}

void NavItem::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    fadeHighlight();
}

void NavItem::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    fadeHighlight();
}

QSize NavItem::sizeHint() const {
    QFont labelFont = font();
    labelFont.setPixelSize(kLabelPixelSize);
    labelFont.setWeight(QFont::Medium);
    const int labelWidth = QFontMetrics(labelFont).horizontalAdvance(text());
    return {kPaddingX + kIconSize + kGap + labelWidth + kPaddingX, kHeight};
}

QSize NavItem::minimumSizeHint() const {
    return {kPaddingX + kIconSize + kPaddingX, kHeight};
}

void NavItem::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect());

    if (highlight_ > 0.0) {
        QColor background = palette().color(QPalette::Button);
        background.setAlphaF(static_cast<float>(highlight_));
        painter.setPen(Qt::NoPen);
        painter.setBrush(background);
        painter.drawRoundedRect(area, kRadius, kRadius);
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(area.adjusted(0.75, 0.75, -0.75, -0.75), kRadius, kRadius);
    }

    const bool selected = selected_;
    const QColor colour = palette().color(selected ? QPalette::Text : QPalette::PlaceholderText);
    drawLineIcon(painter, icon_,
                 QRectF(kPaddingX, (height() - kIconSize) / 2.0, kIconSize, kIconSize), colour);

    QFont labelFont = font();
    labelFont.setPixelSize(kLabelPixelSize);
    labelFont.setWeight(selected ? QFont::Medium : QFont::Normal);
    painter.setFont(labelFont);
    painter.setPen(colour);
    const QRect label = rect().adjusted(kPaddingX + kIconSize + kGap, 0, -kPaddingX, 0);
    painter.drawText(label, Qt::AlignVCenter | Qt::AlignLeft,
                     QFontMetrics(labelFont).elidedText(text(), Qt::ElideRight, label.width()));
}

} // namespace brevola
