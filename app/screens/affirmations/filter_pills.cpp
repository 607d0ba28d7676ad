#include "screens/affirmations/filter_pills.h"

#include "models/category_label.h"
#include "widgets/flow_layout.h"
#include "widgets/literal_button_text.h"

#include <QPushButton>

namespace brevola {

FilterPills::FilterPills(QWidget* parent) : QWidget(parent) {
    new FlowLayout(this, 8);
    // Accent when chosen, a quiet outline otherwise. The radius stays within half the
    // height: Qt draws square corners for a larger one.
    setStyleSheet(
        QStringLiteral("QPushButton { background-color: transparent; color: palette(text);"
                       " border: 1px solid palette(mid); border-radius: 13px; padding: 5px 14px; }"
                       "QPushButton:checked { background-color: palette(highlight); color: "
                       "palette(highlighted-text);"
                       " border-color: palette(highlight); }"
                       "QPushButton:focus { border-color: palette(highlight); }"));
}

void FilterPills::show(const QStringList& categories, const std::optional<QString>& filter) {
    if (pills_.isEmpty() || categories != categories_) {
        categories_ = categories;
        qDeleteAll(pills_);
        pills_.clear();
        pills_.append(makePill(QStringLiteral("All"), std::nullopt));
        for (const QString& category : categories)
            pills_.append(makePill(categoryLabel(category), category));
    }
    // A filter whose category has gone selects no pill, not even "All".
    pills_.first()->setChecked(!filter);
    for (qsizetype i = 0; i < categories_.size(); ++i)
        pills_.at(i + 1)->setChecked(filter && *filter == categories_.at(i));
}

QPushButton* FilterPills::makePill(const QString& text, const std::optional<QString>& category) {
    auto* pill = new QPushButton(literalButtonText(text), this);
    pill->setCheckable(true);
    pill->setAccessibleName(text);
    pill->setCursor(Qt::PointingHandCursor);
    // The button's own check flip is undone by the screen's next show().
    connect(pill, &QPushButton::clicked, this, [this, pill, category] {
        const bool wasChosen = !pill->isChecked();
        emit chosen(category && !wasChosen ? category : std::nullopt);
    });
    layout()->addWidget(pill);
    return pill;
}

QPushButton* FilterPills::pill(const std::optional<QString>& category) const {
    if (!category)
        return pills_.value(0);
    const qsizetype index = categories_.indexOf(*category);
    return index < 0 ? nullptr : pills_.value(index + 1);
}

} // namespace brevola
