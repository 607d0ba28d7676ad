#include "screens/settings/settings_row.h"

#include "screens/settings/info_button.h"
#include "theme/style_roles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace brevola {

SettingsRow::SettingsRow(const QString& title, const QString& subtitle, QWidget* control,
                         std::optional<ResearchNote> note, QWidget* parent)
    : QWidget(parent), title_(new QLabel(title, this)), subtitle_(new QLabel(subtitle, this)) {
    setTextStyle(*title_, TextStyle::TitleMedium);
    setTextStyle(*subtitle_, TextStyle::BodyMedium);
    subtitle_->setWordWrap(true);

    auto* titleLine = new QHBoxLayout;
    titleLine->setSpacing(2);
    titleLine->addWidget(title_);
    if (note)
        titleLine->addWidget(new InfoButton(std::move(*note), this));
    titleLine->addStretch(1);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addLayout(titleLine);
    texts->addWidget(subtitle_);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(16);
    layout->addLayout(texts, 1);
    if (control) {
        control->setParent(this);
        // Assistive tools name a drop-down by its current choice; the title labels it.
        title_->setBuddy(control);
        layout->addWidget(control, 0, Qt::AlignVCenter);
    }
    updateAccessibleName();
}

QString SettingsRow::title() const {
    return title_->text();
}

QString SettingsRow::subtitle() const {
    return subtitle_->text();
}

void SettingsRow::setSubtitle(const QString& subtitle) {
    subtitle_->setText(subtitle);
    updateAccessibleName();
}

void SettingsRow::updateAccessibleName() {
    setAccessibleName(title_->text() + QStringLiteral(". ") + subtitle_->text());
}

} // namespace brevola
