#include "host/overlay/overlay_text_label.h"

#include "host/overlay/overlay_layout.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace brevola::host {
namespace {

constexpr int kTextFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
constexpr double kUnboundedHeight = 1e6;
constexpr double kShrinkStep = 0.85;
const QString kEllipsis = QStringLiteral("\u2026");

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
    text_ = text.size() > OverlayLayout::kMaxShownCharacters
                ? text.left(OverlayLayout::kMaxShownCharacters) + kEllipsis
                : text;
    color_ = color;
    setFont(font);
    update();
}

QSizeF OverlayTextLabel::measure(const QFont& font, const QString& text, double maxWidth) const {
    const QRectF bounds = QFontMetricsF(font).boundingRect(QRectF(0, 0, maxWidth, kUnboundedHeight),
                                                           kTextFlags, text);
    return {std::ceil(bounds.width()), std::ceil(bounds.height())};
}

QSizeF OverlayTextLabel::fittedSize(double maxWidth) {
    const QScreen* display = screen();
    const QSizeF room(maxWidth, display ? OverlayLayout::maxTextHeight(display->geometry().height())
                                        : kUnboundedHeight);
    auto fits = [&room](QSizeF size) {
        return size.width() <= room.width() && size.height() <= room.height();
    };
    QFont shown = font();
    QSizeF size = measure(shown, text_, maxWidth);
    const int smallest = std::min(shown.pixelSize(), OverlayLayout::kMinFontPixels);
    while (!fits(size) && shown.pixelSize() > smallest) {
        shown.setPixelSize(std::max(smallest, int(shown.pixelSize() * kShrinkStep)));
        size = measure(shown, text_, maxWidth);
    }
    if (!fits(size)) {
        text_ = cutToFit(shown, room);
        size = measure(shown, text_, maxWidth);
    }
    setFont(shown);
    return size;
}

QString OverlayTextLabel::cutToFit(const QFont& font, QSizeF room) const {
    auto withEllipsis = [this](qsizetype length) {
        return QStringView(text_).first(length).trimmed().toString() + kEllipsis;
    };
    // The longest start that fits, by halving: fitting only gets harder as text is added.
    qsizetype fitting = 0;
    qsizetype tooLong = text_.size();
    while (tooLong - fitting > 1) {
        const qsizetype middle = fitting + (tooLong - fitting) / 2;
        const QSizeF size = measure(font, withEllipsis(middle), room.width());
        if (size.width() <= room.width() && size.height() <= room.height())
            fitting = middle;
        else
            tooLong = middle;
    }
    return withEllipsis(fitting);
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
