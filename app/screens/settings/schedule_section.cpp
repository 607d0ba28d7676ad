#include "screens/settings/schedule_section.h"

#include "app_services.h"
#include "data/research_notes.h"
#include "l10n/app_localizations.h"
#include "l10n/strings.h"
#include "screens/settings/chip_button.h"
#include "screens/settings/day_chips.h"
#include "screens/settings/settings_controls.h"
#include "screens/settings/settings_row.h"
#include "screens/settings/time_picker_dialog.h"
#include "services/settings_service.h"
#include "theme/style_roles.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace brevola {

namespace {

QStringList intensityLabels() {
    QStringList labels;
    for (const IntensityRow& row : kIntensityRows)
        labels.append(QString::fromUtf8(row.label));
    return labels;
}

QPushButton* timeButton(const char* name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFlat(true);
    button->setAutoDefault(false);
    return button;
}

} // namespace

QString activeDaysSummary(const QList<int>& days) {
    const bool saturday = days.contains(6);
    const bool sunday = days.contains(7);
    if (days.size() == 7)
        return AppLocalizations::settingsActiveDaysEveryDay();
    if (days.size() == 5 && !saturday && !sunday)
        return AppLocalizations::settingsActiveDaysWeekdays();
    if (days.size() == 2 && saturday && sunday)
        return AppLocalizations::settingsActiveDaysWeekends();
    return AppLocalizations::settingsActiveDaysCount(static_cast<int>(days.size()));
}

ScheduleSection::ScheduleSection(AppServices& services, QWidget* parent)
    : SettingsCard(AppLocalizations::settingsSchedule(), parent), services_(services),
      intensity_(
          settings_controls::choiceBox(intensityLabels(), AppLocalizations::settingsIntensity())),
      intensityRow_(new SettingsRow(AppLocalizations::settingsIntensity(), QString(), intensity_,
                                    intensityNote())),
      hoursRow_(
          new SettingsRow(AppLocalizations::settingsActiveHours(), QString(), hoursButtons())),
      daysRow_(new SettingsRow(AppLocalizations::settingsActiveDays(), QString(), nullptr)),
      days_(new DayChips(this)) {
    intensity_->setObjectName(QStringLiteral("intensityChoice"));
    connect(intensity_, &QComboBox::activated, this, [this](int index) {
        settings_controls::change("the intensity", [&] {
            services_.settings.setIntensity(kIntensityRows.at(index).value);
        });
    });
    connect(days_, &DayChips::daysChosen, this, [this](const QList<int>& days) {
        settings_controls::change("the active days",
                                  [&] { services_.settings.setActiveDays(days); });
    });

    addRow(intensityRow_);
    addDivider();
    addRow(hoursRow_);
    addDivider();
    addRow(daysRow_);
    addRow(days_);
    // The chips exist before the rows above them; the keyboard meets them in their own row.
    QWidget* previous = endButton_;
    for (int day = 1; day <= 7; ++day) {
        setTabOrder(previous, &days_->chip(day));
        previous = &days_->chip(day);
    }

    connect(&services_.settings, &SettingsService::changed, this, &ScheduleSection::refresh);
    refresh();
}

QWidget* ScheduleSection::hoursButtons() {
    auto* buttons = new QWidget;
    startButton_ = timeButton("activeHoursStart", buttons);
    endButton_ = timeButton("activeHoursEnd", buttons);
    connect(startButton_, &QPushButton::clicked, this, [this] { pickTime(HoursEnd::Start); });
    connect(endButton_, &QPushButton::clicked, this, [this] { pickTime(HoursEnd::End); });
    auto* layout = new QHBoxLayout(buttons);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(startButton_);
    layout->addWidget(new QLabel(QStringLiteral(" - "), buttons));
    layout->addWidget(endButton_);
    return buttons;
}

void ScheduleSection::pickTime(HoursEnd end) {
    const AppSettings& settings = services_.settings.settings();
    const bool start = end == HoursEnd::Start;
    auto* picker =
        new TimePickerDialog(AppLocalizations::settingsActiveHours(),
                             start ? settings.activeHoursStart : settings.activeHoursEnd, this);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &TimePickerDialog::timeChosen, this, [this, start](TimeOfDay time) {
        // The other end is read now, not when the picker opened: it may have changed since.
        const AppSettings& current = services_.settings.settings();
        settings_controls::change("the active hours", [&] {
            services_.settings.setActiveHours(start ? time : current.activeHoursStart,
                                              start ? current.activeHoursEnd : time);
        });
    });
    picker->open();
}

void ScheduleSection::refresh() {
    const AppSettings& settings = services_.settings.settings();
    intensity_->setCurrentIndex(static_cast<int>(settings.intensity));
    intensityRow_->setSubtitle(description(settings.intensity));

    const QString start = toTwelveHourText(settings.activeHoursStart);
    const QString end = toTwelveHourText(settings.activeHoursEnd);
    startButton_->setText(start);
    endButton_->setText(end);
    startButton_->setAccessibleName(Strings::activeHoursStartName(start));
    endButton_->setAccessibleName(Strings::activeHoursEndName(end));
    hoursRow_->setSubtitle(start + QStringLiteral(" - ") + end);

    daysRow_->setSubtitle(activeDaysSummary(settings.activeDays));
    days_->setDays(settings.activeDays);
}

} // namespace brevola
