/*
 * Shows an error in red on a rounded background that the widget paints itself at 10% red, with an
 * optional error-circle icon beside the wrapping, selectable text. The box starts hidden. setError
 * shows it for a value and hides it for nullopt, and text reports only an error that is on show.
 */
#include "widgets/error_box.h"

#include "theme/app_theme.h"
#include "theme/colour_alpha.h"
#include "widgets/line_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace brevola {

namespace {

const QColor kErrorRed(0xEF, 0x44, 0x44);

} // namespace

ErrorBox::ErrorBox(Icon icon, QWidget* parent) : QWidget(parent), text_(new QLabel(this)) {
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette red = text_->palette();
    red.setColor(QPalette::WindowText, kErrorRed);
    text_->setPalette(red);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    if (icon == Icon::Error) {
        auto* mark = new QLabel(this);
        mark->setPixmap(lineIconImage(LineIcon::ErrorCircle, kErrorRed, 18).pixmap(18, 18));
        // Top alignment keeps the icon beside the first line when the text wraps.
        layout->addWidget(mark, 0, Qt::AlignTop);
    }
    layout->addWidget(text_, 1);
    hide();
}

void ErrorBox::setError(const std::optional<QString>& text) {
    text_->setText(text.value_or(QString()));
    setAccessibleName(text.value_or(QString()));
    setVisible(text.has_value());
}

QString ErrorBox::text() const {
    // isHidden reflects only an explicit hide, such as the one setError makes, and not whether an
    // ancestor is hidden.
    return isHidden() ? QString() : text_->text();
}

void ErrorBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(kErrorRed, 0.10));
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
}

} // namespace brevola
