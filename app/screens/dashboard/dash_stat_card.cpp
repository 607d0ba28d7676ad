/*
 * Builds a card from an icon, a large value label and a caption. The value is tinted with the
 * theme's readable shade of the card's colour, and it is tinted again whenever the palette
 * changes. setValue also rewrites the card's accessible name as label and value.
 */
#include "screens/dashboard/dash_stat_card.h"

#include "theme/app_theme.h"
#include "theme/style_roles.h"
#include "widgets/line_icon_label.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace brevola {

namespace {

constexpr int kIconSize = 24;
constexpr int kValuePixelSize = 28;

} // namespace

DashStatCard::DashStatCard(LineIcon icon, const QString& label, std::optional<QColor> colour,
                           QWidget* parent)
    : QFrame(parent), label_(label), colour_(colour), value_(new QLabel(this)) {
    markAsCard(*this);
    setTextStyle(*value_, TextStyle::HeadlineLarge);
    QFont font = value_->font();
    font.setPixelSize(kValuePixelSize);
    value_->setFont(font);
    // Applied once here; changeEvent repeats it after each palette change, so the shade follows
    // the current look.
    colourValue();

    auto* caption = new QLabel(label, this);
    setTextStyle(*caption, TextStyle::BodyMedium);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(8);
    layout->addWidget(new LineIconLabel(icon, kIconSize, colour, this));
    layout->addWidget(value_);
    layout->addWidget(caption);
}

void DashStatCard::setValue(const QString& value) {
    value_->setText(value);
    setAccessibleName(label_ + QStringLiteral(": ") + value);
}

void DashStatCard::colourValue() {
    // The figure is text: the look's readable shade of the card's hue.
    if (colour_)
        value_->setStyleSheet(QStringLiteral("color: %1;").arg(valueColour().name()));
}

QColor DashStatCard::valueColour() const {
    // Without a colour of its own, the card reports the value label's palette text colour instead.
    return colour_ ? AppTheme::current().textShade(*colour_)
                   : value_->palette().color(QPalette::WindowText);
}

void DashStatCard::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        colourValue();
}

QString DashStatCard::value() const {
    return value_->text();
}

} // namespace brevola
