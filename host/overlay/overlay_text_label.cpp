#include "host/overlay/overlay_text_label.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGraphicsDropShadowEffect>
#include <QPainter>

#include <cmath>

namespace brevola::host {
namespace {

constexpr int kTextFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
constexpr double kUnboundedHeight = 1e6;

} // namespace

OverlayTextLabel::OverlayTextLabel(QWidget* parent) : OverlayLayer(parent) {
    setObjectName(QStringLiteral("overlayTextField"));
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor(0, 0, 0, qRound(0.7 * 255)));
    shadow->setOffset(0, 1);
    shadow->setBlurRadius(4);
    setGraphicsEffect(shadow);
}

void OverlayTextLabel::setContent(const QString& text, const QFont& font, const QColor& color) {
    text_ = text;
    color_ = color;
    setFont(font);
    update();
}

QSizeF OverlayTextLabel::fittedSize(double maxWidth) const {
    const QRectF bounds = QFontMetricsF(font()).boundingRect(
        QRectF(0, 0, maxWidth, kUnboundedHeight), kTextFlags, text_);
    return {std::ceil(bounds.width()), std::ceil(bounds.height())};
}

QFont OverlayTextLabel::resolveFont(const std::optional<QString>& family, double size) {
    QFont font;
    if (family && !family->isEmpty() && QFontDatabase::hasFamily(*family)) {
        font = QFont(*family);
    } else {
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setWeight(QFont::DemiBold);
    }
    font.setPixelSize(std::max(1, qRound(size)));
    return font;
}

void OverlayTextLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The shadow is made from what is painted here, so it fades with the text.
    painter.setOpacity(strength());
    painter.setPen(color_);
    painter.setFont(font());
    painter.drawText(rect(), kTextFlags, text_);
}

} // namespace brevola::host
