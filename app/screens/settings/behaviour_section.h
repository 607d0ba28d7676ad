#pragma once

#include "screens/settings/settings_card.h"

class QComboBox;

namespace brevola {

class SettingsRow;
class ToggleSwitch;
struct AppServices;

// The program's own behaviour: its look, pausing while the screen is shared, starting at
// login, and the grammatical person of the flashes.
class BehaviourSection : public SettingsCard {
    Q_OBJECT

public:
    explicit BehaviourSection(AppServices& services, QWidget* parent = nullptr);

private:
    void refresh();

    AppServices& services_;
    QComboBox* theme_;
    SettingsRow* themeRow_;
    ToggleSwitch* autoPause_;
    ToggleSwitch* startAtLogin_;
    QComboBox* perspective_;
    SettingsRow* perspectiveRow_;
};

} // namespace brevola
