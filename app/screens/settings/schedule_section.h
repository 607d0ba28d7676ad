#pragma once

#include "models/time_of_day.h"
#include "screens/settings/settings_card.h"

#include <QList>

class QComboBox;
class QPushButton;

namespace brevola {

class DayChips;
class SettingsRow;
struct AppServices;

// The active days' summary under the Active Days row: "Every day", "Weekdays",
// "Weekends", or the number of days.
QString activeDaysSummary(const QList<int>& days);

// When flashes come: how often, between which hours, on which days.
class ScheduleSection : public SettingsCard {
    Q_OBJECT

public:
    explicit ScheduleSection(AppServices& services, QWidget* parent = nullptr);

private:
    enum class HoursEnd { Start, End };

    QWidget* hoursButtons();
    void pickTime(HoursEnd end);
    void refresh();

    AppServices& services_;
    // Made while the hours row is, so declared before it.
    QPushButton* startButton_ = nullptr;
    QPushButton* endButton_ = nullptr;
    QComboBox* intensity_;
    SettingsRow* intensityRow_;
    SettingsRow* hoursRow_;
    SettingsRow* daysRow_;
    DayChips* days_;
};

} // namespace brevola
