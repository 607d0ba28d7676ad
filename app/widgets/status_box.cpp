#include "widgets/status_box.h"

#include "theme/app_theme.h"
#include "theme/colour_alpha.h"
#include "theme/status_colours.h"
#include "widgets/line_icon.h"
#include "widgets/wrapping_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace brevola {

namespace {

constexpr int kIconSize = 18;

QColor colourOf(StatusBox::Tone tone) {
    switch (tone) {
    case StatusBox::Tone::Positive:
        return StatusColours::positive();
    case StatusBox::Tone::Caution:
        return StatusColours::caution();
    case StatusBox::Tone::Error:
        break;
    }
    return AppTheme::error();
}

LineIcon iconOf(StatusBox::Tone tone) {
    switch (tone) {
    case StatusBox::Tone::Positive:
        return LineIcon::CheckCircle;
    case StatusBox::Tone::Caution:
        return LineIcon::Info;
    case StatusBox::Tone::Error:
        break;
    }
    return LineIcon::ErrorCircle;
}

} // namespace

StatusBox::StatusBox(bool withIcon, QWidget* parent)
    : QWidget(parent), text_(new WrappingText(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    if (withIcon) {
        icon_ = new QLabel(this);
        layout->addWidget(icon_, 0, Qt::AlignTop);
    }
    layout->addWidget(text_, 1);
    hide();
}

void StatusBox::showMessage(Tone tone, const QString& text) {
    tone_ = tone;
    const QColor colour = colourOf(tone);
    QPalette textPalette = palette();
    if (tone == Tone::Error)
        textPalette.setColor(QPalette::Text, AppTheme::current().textShade(colour));
    text_->setPalette(textPalette);
    text_->setText(text);
    updateGeometry();
    if (icon_)
        icon_->setPixmap(lineIconImage(iconOf(tone), colour, kIconSize).pixmap(kIconSize));
    setAccessibleName(text);
    show();
    update();
}

void StatusBox::clear() {
    text_->clear();
    setAccessibleName(QString());
    hide();
}

QString StatusBox::text() const {
    return isHidden() ? QString() : text_->text();
}

void StatusBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(colourOf(tone_), 0.10));
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
}

} // namespace brevola
