#pragma once

#include "models/monitor_info.h"
#include "screens/settings/settings_card.h"

#include <QCoroTask>
#include <QList>

class QComboBox;
class QLabel;

namespace brevola {

class SettingsRow;
struct AppServices;

// Which displays show flashes. The display list is asked for once, when the section is
// made; plugging in a display shows up the next time the settings are opened.
class MonitorSection : public SettingsCard {
    Q_OBJECT

public:
    explicit MonitorSection(AppServices& services, QWidget* parent = nullptr);

    // The display list as loaded; empty until the host answers.
    const QList<MonitorInfo>& monitors() const { return monitors_; }

private:
    QCoro::Task<void> loadMonitors();
    void showMonitors(const QList<MonitorInfo>& monitors);
    void refresh();

    AppServices& services_;
    QList<MonitorInfo> monitors_;
    QComboBox* mode_;
    SettingsRow* modeRow_;
    QComboBox* monitor_;
    SettingsRow* monitorRow_;
    QLabel* singleDisplayNote_;
    QLabel* countNote_;
};

} // namespace brevola
