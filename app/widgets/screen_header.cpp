#include "widgets/screen_header.h"

#include "theme/style_roles.h"
#include "widgets/heading_label.h"
#include "widgets/icon_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace brevola {

namespace {

constexpr int kActionIconSize = 20;

} // namespace

ScreenHeader::ScreenHeader(const QString& title, const QString& subtitle, QWidget* parent)
    : QWidget(parent), titleLine_(new QHBoxLayout) {
    auto* heading = new HeadingLabel(title, this);
    setTextStyle(*heading, TextStyle::HeadlineLarge);
    auto* description = new QLabel(subtitle, this);
    // Muted like small print, but at body size.
    setTextStyle(*description, TextStyle::BodyMedium);
    QFont font = description->font();
    font.setPixelSize(textStyleSpec(TextStyle::BodyLarge).pixelSize);
    description->setFont(font);
    description->setWordWrap(true);

    titleLine_->setSpacing(4);
    titleLine_->addWidget(heading, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addLayout(titleLine_);
    layout->addWidget(description);
}

IconButton* ScreenHeader::addAction(LineIcon icon, const QString& toolTip) {
    auto* button = new IconButton(icon, toolTip, kActionIconSize, this);
    titleLine_->addWidget(button);
    return button;
}

} // namespace brevola
