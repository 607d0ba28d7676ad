#include "screens/settings/day_chips.h"

#include "l10n/app_localizations.h"
#include "screens/settings/chip_button.h"
#include "widgets/flow_layout.h"

#include <QSignalBlocker>

#include <algorithm>

namespace brevola {

namespace {

constexpr QString (*kDayLabels[])() = {
    &AppLocalizations::dayMon, &AppLocalizations::dayTue, &AppLocalizations::dayWed,
    &AppLocalizations::dayThu, &AppLocalizations::dayFri, &AppLocalizations::daySat,
    &AppLocalizations::daySun,
};

} // namespace

DayChips::DayChips(QWidget* parent) : QWidget(parent) {
    auto* layout = new FlowLayout(this, 8);
    for (int day = 1; day <= 7; ++day) {
        auto* chip = new ChipButton(kDayLabels[day - 1](), this);
        chip->setAccessibleName(chip->text());
        // The chip shows the stored list, never its own idea of the state.
        connect(chip, &QAbstractButton::clicked, this, [this, day] { toggle(day); });
        layout->addWidget(chip);
        chips_.append(chip);
    }
}

void DayChips::setDays(const QList<int>& days) {
    days_ = days;
    for (int day = 1; day <= 7; ++day) {
        const QSignalBlocker blocker(chips_[day - 1]);
        chips_[day - 1]->setChecked(days.contains(day));
    }
}

ChipButton& DayChips::chip(int day) const {
    return *chips_.at(day - 1);
}

void DayChips::toggle(int day) {
    QList<int> days = days_;
    if (days.contains(day)) {
        days.removeAll(day);
    } else {
        days.append(day);
        std::sort(days.begin(), days.end());
    }
    setDays(days);
    emit daysChosen(days);
}

} // namespace brevola
