#include "screens/settings/settings_card.h"

#include "l10n/strings.h"
#include "theme/style_roles.h"
#include "widgets/heading_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace brevola {

namespace {

constexpr int kPadding = 20;

} // namespace

SettingsCard::SettingsCard(const QString& title, QWidget* parent)
    : QFrame(parent), rows_(new QVBoxLayout) {
    markAsCard(*this);
    setAccessibleName(Strings::settingsSectionName(title));

    auto* heading = new HeadingLabel(title, this);
    setTextStyle(*heading, TextStyle::TitleLarge);
    heading->setAccessibleName(title);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(kPadding, kPadding - 4, kPadding, kPadding - 4);
    header->addWidget(heading, 1);

    auto* rule = new QFrame(this);
    markAsDivider(*rule);

    rows_->setContentsMargins(kPadding, 8, kPadding, kPadding);
    rows_->setSpacing(12);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(header);
    layout->addWidget(rule);
    layout->addLayout(rows_);
}

void SettingsCard::addRow(QWidget* row, Qt::Alignment alignment) {
    rows_->addWidget(row, 0, alignment);
}

void SettingsCard::addDivider() {
    auto* rule = new QFrame(this);
    markAsDivider(*rule);
    rows_->addWidget(rule);
}

} // namespace brevola
