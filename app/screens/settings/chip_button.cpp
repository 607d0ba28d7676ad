#include "screens/settings/chip_button.h"

#include "theme/colour_alpha.h"

#include <QFontMetrics>
#include <QPainter>

namespace brevola {

namespace {

constexpr int kHeight = 32;
constexpr int kPaddingX = 14;

} // namespace

ChipButton::ChipButton(const QString& label, QWidget* parent) : QAbstractButton(parent) {
    setText(label);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ChipButton::sizeHint() const {
    return {QFontMetrics(font()).horizontalAdvance(text()) + 2 * kPaddingX, kHeight};
}

void ChipButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = palette().color(QPalette::Highlight);
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = area.height() / 2.0;

    QColor fill = isChecked() ? accent : QColor(Qt::transparent);
    if (!isChecked() && (underMouse() || isDown()))
        fill = withAlpha(accent, isDown() ? 0.16 : 0.08);
    const QColor outline = hasFocus() || isChecked() ? accent : palette().color(QPalette::Mid);
    painter.setPen(QPen(outline, hasFocus() ? 2.0 : 1.0));
    painter.setBrush(fill);
    painter.drawRoundedRect(area, radius, radius);

    painter.setPen(isChecked() ? palette().color(QPalette::HighlightedText)
                               : palette().color(QPalette::Text));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace brevola
