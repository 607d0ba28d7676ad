#include "screens/settings/name_hint.h"

#include "l10n/strings.h"
#include "theme/app_theme.h"
#include "theme/colour_alpha.h"
#include "theme/style_roles.h"
#include "widgets/line_icon_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace brevola {

namespace {

constexpr qreal kTint = 0.1;
constexpr qreal kRadius = 8.0;

} // namespace

NameHint::NameHint(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("nameHint"));
    auto* text = new QLabel(Strings::nameHint(), this);
    setTextStyle(*text, TextStyle::BodyMedium);
    text->setWordWrap(true);
    setAccessibleName(text->text());

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(10);
    layout->addWidget(new LineIconLabel(LineIcon::LightBulb, 18, AppTheme::accent(), this), 0,
                      Qt::AlignTop);
    layout->addWidget(text, 1);
}

void NameHint::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(AppTheme::accent(), kTint));
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
}

} // namespace brevola
