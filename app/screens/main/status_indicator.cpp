#include "screens/main/status_indicator.h"

#include "l10n/app_localizations.h"
#include "theme/app_theme.h"
#include "theme/status_colours.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>

namespace brevola {

namespace {

constexpr int kDotSize = 8;
constexpr int kGap = 8;
constexpr int kPaddingX = 12;
constexpr int kPaddingY = 6;
constexpr int kLabelPixelSize = 13;

} // namespace

StatusIndicator::StatusIndicator(QWidget* parent) : QWidget(parent) {
    QFont labelFont = font();
    labelFont.setPixelSize(kLabelPixelSize);
    labelFont.setWeight(QFont::Medium);
    setFont(labelFont);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    describe();
}

void StatusIndicator::setPaused(bool paused) {
    if (paused == paused_)
        return;
    paused_ = paused;
    describe();
    // Announced like a live region: screen readers speak the new state.
    QAccessibleEvent announcement(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&announcement);
    updateGeometry();
    update();
}

QString StatusIndicator::text() const {
    return paused_ ? AppLocalizations::statusPaused() : AppLocalizations::statusActive();
}

QColor StatusIndicator::statusColour() const {
    return paused_ ? StatusColours::caution() : StatusColours::positive();
}

void StatusIndicator::describe() {
    setAccessibleName(paused_ ? AppLocalizations::statusPausedDescription()
                              : AppLocalizations::statusActiveDescription());
}

QSize StatusIndicator::sizeHint() const {
    const QFontMetrics metrics(font());
    return {kPaddingX + kDotSize + kGap + metrics.horizontalAdvance(text()) + kPaddingX,
            kPaddingY + metrics.height() + kPaddingY};
}

void StatusIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF pill = QRectF(rect());
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Button));
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);

    const QColor colour = statusColour();
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(kPaddingX, (height() - kDotSize) / 2.0, kDotSize, kDotSize));

    painter.setPen(AppTheme::current().textShade(colour));
    const QRect label = rect().adjusted(kPaddingX + kDotSize + kGap, 0, -kPaddingX, 0);
    painter.drawText(label, Qt::AlignVCenter | Qt::AlignLeft, text());
}

} // namespace brevola
