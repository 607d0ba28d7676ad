#include "screens/settings/behaviour_section.h"

#include "app_services.h"
#include "core/logging.h"
#include "core/unawaited_task.h"
#include "l10n/app_localizations.h"
#include "screens/settings/settings_controls.h"
#include "screens/settings/settings_row.h"
#include "services/settings_service.h"
#include "widgets/toggle_switch.h"

#include <QComboBox>

#include <array>

namespace brevola {

namespace {

// The drop-down lists dark first.
constexpr std::array<ThemeMode, 2> kThemeChoices{ThemeMode::dark, ThemeMode::light};

QStringList perspectiveLabels() {
    QStringList labels;
    for (const PerspectiveRow& row : kPerspectiveRows)
        labels.append(QString::fromUtf8(row.label));
    return labels;
}

} // namespace

BehaviourSection::BehaviourSection(AppServices& services, QWidget* parent)
    : SettingsCard(AppLocalizations::settingsBehaviour(), parent), services_(services),
      theme_(settings_controls::choiceBox(
          {AppLocalizations::settingsDark(), AppLocalizations::settingsLight()},
          AppLocalizations::settingsAppearance())),
      themeRow_(new SettingsRow(AppLocalizations::settingsAppearance(), QString(), theme_)),
      autoPause_(settings_controls::onOffSwitch(AppLocalizations::settingsAutoPause())),
      startAtLogin_(settings_controls::onOffSwitch(AppLocalizations::settingsStartAtLogin())),
      perspective_(settings_controls::choiceBox(perspectiveLabels(),
                                                AppLocalizations::settingsPerspective())),
      perspectiveRow_(
          new SettingsRow(AppLocalizations::settingsPerspective(), QString(), perspective_)) {
    theme_->setObjectName(QStringLiteral("themeChoice"));
    autoPause_->setObjectName(QStringLiteral("autoPauseSwitch"));
    startAtLogin_->setObjectName(QStringLiteral("startAtLoginSwitch"));
    perspective_->setObjectName(QStringLiteral("perspectiveChoice"));

    connect(theme_, &QComboBox::activated, this, [this](int index) {
        settings_controls::change(
            "the theme", [&] { services_.settings.setThemeMode(kThemeChoices.at(index)); });
    });
    connect(autoPause_, &QAbstractButton::clicked, this, [this](bool on) {
        settings_controls::change("auto-pause",
                                  [&] { services_.settings.setAutoPauseRecording(on); });
    });
    connect(startAtLogin_, &QAbstractButton::clicked, this, [this](bool on) {
        runUnawaited(services_.settings.setStartAtLogin(on), lcUi(),
                     QStringLiteral("[SettingsScreen]"), QStringLiteral("Start at login"));
    });
    connect(perspective_, &QComboBox::activated, this, [this](int index) {
        settings_controls::change("the perspective", [&] {
            services_.settings.setPerspective(kPerspectiveRows.at(index).value);
        });
    });

    addRow(themeRow_);
    addDivider();
    addRow(new SettingsRow(AppLocalizations::settingsAutoPause(),
                           AppLocalizations::settingsAutoPauseDescription(), autoPause_));
    addDivider();
    addRow(new SettingsRow(AppLocalizations::settingsStartAtLogin(),
                           AppLocalizations::settingsStartAtLoginDescription(), startAtLogin_));
    addDivider();
    addRow(perspectiveRow_);

    connect(&services_.settings, &SettingsService::changed, this, &BehaviourSection::refresh);
    refresh();
}

void BehaviourSection::refresh() {
    const AppSettings& settings = services_.settings.settings();
    const bool dark = settings.themeMode == ThemeMode::dark;
    theme_->setCurrentIndex(dark ? 0 : 1);
    themeRow_->setSubtitle(dark ? AppLocalizations::settingsDarkTheme()
                                : AppLocalizations::settingsLightTheme());
    autoPause_->setChecked(settings.autoPauseRecording);
    startAtLogin_->setChecked(settings.startAtLogin);
    perspective_->setCurrentIndex(static_cast<int>(settings.perspective));
    perspectiveRow_->setSubtitle(example(settings.perspective));
}

} // namespace brevola
