#include "screens/history/history_stat_card.h"

#include "theme/app_theme.h"
#include "theme/style_roles.h"
#include "widgets/line_icon_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace brevola {

namespace {

constexpr int kIconSize = 22;
constexpr int kMinimumWidth = 140;

} // namespace

HistoryStatCard::HistoryStatCard(LineIcon icon, const QString& label, QWidget* parent)
    : QFrame(parent), label_(label), value_(new QLabel(this)) {
    markAsCard(*this);
    setMinimumWidth(kMinimumWidth);
    setTextStyle(*value_, TextStyle::TitleLarge);
    QFont font = value_->font();
    font.setBold(true);
    value_->setFont(font);
    auto* caption = new QLabel(label, this);
    setTextStyle(*caption, TextStyle::BodySmall);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(value_);
    texts->addWidget(caption);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 12, 20, 12);
    layout->setSpacing(12);
    layout->addWidget(new LineIconLabel(icon, kIconSize, AppTheme::accent(), this));
    layout->addLayout(texts);
}

void HistoryStatCard::setValue(const QString& value) {
    value_->setText(value);
    setAccessibleName(label_ + QStringLiteral(": ") + value);
}

QString HistoryStatCard::value() const {
    return value_->text();
}

} // namespace brevola
