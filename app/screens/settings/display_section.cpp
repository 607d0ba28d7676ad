#include "screens/settings/display_section.h"

#include "app_services.h"
#include "core/logging.h"
#include "core/unawaited_task.h"
#include "l10n/app_localizations.h"
#include "l10n/strings.h"
#include "screens/settings/chip_button.h"
#include "screens/settings/name_hint.h"
#include "screens/settings/settings_controls.h"
#include "screens/settings/settings_row.h"
#include "services/overlay_service.h"
#include "services/settings_service.h"
#include "widgets/flow_layout.h"
#include "widgets/line_icon.h"
#include "widgets/toggle_switch.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <cmath>

namespace brevola {

namespace {

constexpr int kDurationStepMs = 10;
constexpr int kNameFieldWidth = 200;

QStringList positionLabels() {
    QStringList labels;
    for (const FlashPositionRow& row : kFlashPositionRows)
        labels.append(QString::fromUtf8(row.label));
    return labels;
}

int roundedFontSize(const AppSettings& settings) {
    return static_cast<int>(std::lround(settings.flashFontSize));
}

} // namespace

DisplaySection::DisplaySection(AppServices& services, QWidget* parent)
    : SettingsCard(AppLocalizations::settingsDisplay(), parent), services_(services) {
    addPositionRow();
    addDivider();
    addDurationRows();
    addDivider();
    addSwitchRow(
        Strings::textBackgroundTitle(), Strings::textBackgroundSubtitle(), textBackgroundNote(),
        [](const AppSettings& s) { return s.textBackgroundEnabled; },
        [](SettingsService& s, bool on) { s.setTextBackgroundEnabled(on); });
    addDivider();
    addSwitchRow(
        Strings::audioChimeTitle(), Strings::audioChimeSubtitle(), audioChimeNote(),
        [](const AppSettings& s) { return s.audioChimeEnabled; },
        [](SettingsService& s, bool on) { s.setAudioChimeEnabled(on); });
    addDivider();
    addSwitchRow(
        Strings::fontRotationTitle(), Strings::fontRotationSubtitle(), fontRotationNote(),
        [](const AppSettings& s) { return s.fontRotationEnabled; },
        [](SettingsService& s, bool on) { s.setFontRotationEnabled(on); });
    addDivider();
    addSwitchRow(
        Strings::colourRotationTitle(), Strings::colourRotationSubtitle(), colourRotationNote(),
        [](const AppSettings& s) { return s.colourRotationEnabled; },
        [](SettingsService& s, bool on) { s.setColourRotationEnabled(on); });
    addDivider();
    addNameRows();
    addDivider();
    addSwitchRow(
        Strings::smartScheduleTitle(), Strings::smartScheduleSubtitle(), smartScheduleNote(),
        [](const AppSettings& s) { return s.smartScheduleEnabled; },
        [](SettingsService& s, bool on) { s.setSmartScheduleEnabled(on); });
    addPreviewButton();

    connect(&services_.settings, &SettingsService::changed, this, &DisplaySection::refresh);
    refresh();
}

DisplaySection::~DisplaySection() {
    // The field loses focus as it goes, after this section is no more.
    name_->disconnect(this);
}

void DisplaySection::hideEvent(QHideEvent* event) {
    SettingsCard::hideEvent(event);
    // Leaving the tab hides the page before it goes, while everything that hears of the
    // change is still there; a save from the destructor could reach half-destroyed windows.
    saveNameIfChanged();
}

void DisplaySection::addPositionRow() {
    position_ =
        settings_controls::choiceBox(positionLabels(), AppLocalizations::settingsPosition());
    position_->setObjectName(QStringLiteral("positionChoice"));
    connect(position_, &QComboBox::activated, this, [this](int index) {
        settings_controls::change("the flash position", [&] {
            services_.settings.setFlashPosition(kFlashPositionRows.at(index).value);
        });
    });
    addRow(new SettingsRow(AppLocalizations::settingsPosition(),
                           AppLocalizations::settingsPositionDescription(), position_));
}

void DisplaySection::addDurationRows() {
    // The slider counts steps of 10 ms, so dragging can only land on whole steps.
    duration_ = settings_controls::rangeSlider(1, 200);
    duration_->setObjectName(QStringLiteral("durationSlider"));
    connect(duration_, &QSlider::valueChanged, this, [this](int steps) {
        settings_controls::change("the flash duration", [&] {
            services_.settings.setFlashDuration(steps * kDurationStepMs);
        });
    });
    durationRow_ = new SettingsRow(AppLocalizations::settingsDuration(), QString(), duration_,
                                   flashDurationNote());
    addRow(durationRow_);
    addDivider();

    fontSize_ = settings_controls::rangeSlider(18, 64);
    fontSize_->setObjectName(QStringLiteral("fontSizeSlider"));
    fontSize_->setAccessibleName(AppLocalizations::settingsFontSize());
    connect(fontSize_, &QSlider::valueChanged, this, [this](int points) {
        settings_controls::change("the font size",
                                  [&] { services_.settings.setFlashFontSize(points); });
    });
    fontSizeRow_ = new SettingsRow(AppLocalizations::settingsFontSize(), QString(), fontSize_);
    addRow(fontSizeRow_);
    addDivider();

    auto* chips = new QWidget(this);
    auto* chipsLayout = new FlowLayout(chips, 8);
    for (const FlashDurationPresetRow& preset : kFlashDurationPresetRows) {
        auto* chip = new ChipButton(QString::fromUtf8(preset.label), chips);
        chip->setAccessibleName(chip->text());
        chip->setObjectName(QStringLiteral("preset") + chip->text());
        const int milliseconds = preset.milliseconds;
        connect(chip, &QAbstractButton::clicked, this, [this, milliseconds] {
            settings_controls::change("the flash duration",
                                      [&] { services_.settings.setFlashDuration(milliseconds); });
            // A chip only shows the stored duration; the click must not flip it by itself.
            refresh();
        });
        chipsLayout->addWidget(chip);
        presets_.append({chip, milliseconds});
    }
    addRow(chips);
}

void DisplaySection::addSwitchRow(const QString& title, const QString& subtitle, ResearchNote note,
                                  StoredFlag stored, FlagSetter store) {
    ToggleSwitch* toggle = settings_controls::onOffSwitch(title);
    connect(toggle, &QAbstractButton::clicked, this, [this, title, store](bool on) {
        settings_controls::change(qPrintable(title), [&] { store(services_.settings, on); });
    });
    switches_.append({toggle, stored});
    addRow(new SettingsRow(title, subtitle, toggle, std::move(note)));
}

void DisplaySection::addNameRows() {
    name_ = new QLineEdit(services_.settings.settings().userName);
    name_->setObjectName(QStringLiteral("nameField"));
    name_->setFixedWidth(kNameFieldWidth);
    name_->setPlaceholderText(Strings::enterYourName());
    name_->setAccessibleName(Strings::yourNameTitle());
    // Return saves what was typed; leaving the field saves only a real change. (Return
    // also ends the editing, which then finds nothing changed.)
    connect(name_, &QLineEdit::returnPressed, this, &DisplaySection::saveName);
    connect(name_, &QLineEdit::editingFinished, this, &DisplaySection::saveNameIfChanged);
    addRow(new SettingsRow(Strings::yourNameTitle(), Strings::yourNameSubtitle(), name_,
                           userNameNote()));
    hint_ = new NameHint(this);
    addRow(hint_);
}

void DisplaySection::addPreviewButton() {
    auto* preview = new QPushButton(AppLocalizations::settingsPreviewFlash(), this);
    preview->setObjectName(QStringLiteral("previewButton"));
    preview->setIcon(lineIconImage(LineIcon::Eye, Qt::white, 18));
    connect(preview, &QPushButton::clicked, this, [this] {
        runUnawaited(services_.overlay.showPreview(Strings::previewAffirmation()), lcUi(),
                     QStringLiteral("[SettingsScreen]"), QStringLiteral("Preview flash"));
    });
    addRow(preview, Qt::AlignLeft);
}

void DisplaySection::refresh() {
    const AppSettings& settings = services_.settings.settings();
    position_->setCurrentIndex(static_cast<int>(settings.flashPosition));

    const int milliseconds = settings.flashDurationMs;
    settings_controls::showValue(
        *duration_, static_cast<int>(std::lround(milliseconds / double(kDurationStepMs))));
    const QString durationText = AppLocalizations::settingsDurationMs(milliseconds);
    durationRow_->setSubtitle(durationText);
    duration_->setToolTip(durationText);
    duration_->setAccessibleName(Strings::flashDurationValue(milliseconds));
    for (const auto& [chip, presetMs] : presets_)
        chip->setChecked(milliseconds == presetMs);

    const int points = roundedFontSize(settings);
    settings_controls::showValue(*fontSize_, points);
    fontSizeRow_->setSubtitle(AppLocalizations::settingsFontSizePt(points));
    fontSize_->setToolTip(QStringLiteral("%1pt").arg(points));

    for (const auto& [toggle, stored] : switches_)
        toggle->setChecked(stored(settings));

    hint_->setVisible(!settings.userName.isEmpty() &&
                      settings.perspective == Perspective::firstPerson);
}

void DisplaySection::saveName() {
    settings_controls::change("the name",
                              [&] { services_.settings.setUserName(name_->text().trimmed()); });
}

void DisplaySection::saveNameIfChanged() {
    if (name_->text().trimmed() != services_.settings.settings().userName)
        saveName();
}

} // namespace brevola
