#pragma once

#include "data/research_notes.h"
#include "models/app_settings.h"
#include "screens/settings/settings_card.h"

#include <QList>

#include <utility>

class QComboBox;
class QLineEdit;
class QSlider;

namespace brevola {

class ChipButton;
class SettingsRow;
class SettingsService;
class ToggleSwitch;
struct AppServices;

// How a flash looks: position, duration, size, background, chime, rotations, the user's
// name and the smart schedule, and a button that flashes a preview.
class DisplaySection : public SettingsCard {
    Q_OBJECT

public:
    explicit DisplaySection(AppServices& services, QWidget* parent = nullptr);
    ~DisplaySection() override;

protected:
    // A name typed but not yet saved is saved when the section leaves the screen.
    void hideEvent(QHideEvent* event) override;

private:
    using StoredFlag = bool (*)(const AppSettings&);
    using FlagSetter = void (*)(SettingsService&, bool);

    void addPositionRow();
    void addDurationRows();
    void addSwitchRow(const QString& title, const QString& subtitle, ResearchNote note,
                      StoredFlag stored, FlagSetter store);
    void addNameRows();
    void addPreviewButton();
    void refresh();
    void saveName();
    void saveNameIfChanged();

    AppServices& services_;
    QComboBox* position_ = nullptr;
    QSlider* duration_ = nullptr;
    SettingsRow* durationRow_ = nullptr;
    QSlider* fontSize_ = nullptr;
    SettingsRow* fontSizeRow_ = nullptr;
    QList<std::pair<ChipButton*, int>> presets_;
    QList<std::pair<ToggleSwitch*, StoredFlag>> switches_;
    QLineEdit* name_ = nullptr;
    QWidget* hint_ = nullptr;
};

} // namespace brevola
