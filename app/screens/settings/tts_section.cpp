/*
 * Builds the spoken-affirmation settings card and keeps it in step with the settings and speech
 * services. The constructor creates every widget, wires each control to a handler that writes to
 * the services, lays out the rows, then connects refresh to both services' changed signals and
 * calls it once so the card starts from the current state. refresh is where service state is
 * pushed back into the widgets, and the handlers write to the services rather than to the widgets.
 * Everything below the on/off switch sits in one container, speechRows_, which is hidden while
 * speech is off.
 */
#include "screens/settings/tts_section.h"

#include "app_services.h"
#include "core/logging.h"
#include "core/unawaited_task.h"
#include "l10n/app_localizations.h"
#include "services/settings_service.h"
#include "services/tts_service.h"
#include "theme/app_theme.h"
#include "theme/colour_alpha.h"
#include "theme/style_roles.h"
#include "widgets/busy_icon.h"
#include "widgets/heading_label.h"
#include "widgets/line_icon.h"
#include "widgets/notice_bar.h"
#include "widgets/toggle_switch.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace brevola {

namespace {

// The section's texts stay in English in every language.
namespace text {
const QString heading = QStringLiteral("Spoken Affirmations");
const QString sectionName = QStringLiteral("Spoken Affirmations settings section");
const QString enable = QStringLiteral("Enable spoken affirmations");
const QString enableSubtitle = QStringLiteral("Hear your affirmations as they appear");
const QString voice = QStringLiteral("Voice");
const QString volume = QStringLiteral("Volume");
const QString testVoice = QStringLiteral("Test voice");
const QString testVoiceSubtitle = QStringLiteral("Hear a sample affirmation");
const QString play = QStringLiteral("Play");
const QString generating = QStringLiteral("Generating...");
const QString clearCache = QStringLiteral("Clear audio cache");
const QString clearCacheSubtitle = QStringLiteral("Remove all generated audio files");
const QString clear = QStringLiteral("Clear");
const QString cancel = QStringLiteral("Cancel");
const QString confirmTitle = QStringLiteral("Clear Audio Cache?");
const QString confirmText = QStringLiteral(
    "This will remove all generated audio files. They will be regenerated when needed.");
const QString cleared = QStringLiteral("Audio cache cleared");
const QString firstPersonSample = QStringLiteral("I trust my judgment and decisions");
const QString secondPersonSample = QStringLiteral("You trust your judgment and decisions");
} // namespace text

// playSample appends the perspective's label to this, so the first-person and second-person
// samples get different ids.
const QString kSampleIdPrefix = QStringLiteral("test_preview_");
// The slider works in thousandths, so its steps feel continuous.
constexpr int kSliderSteps = 1000;
// Outer margin of the card on all four sides, in pixels.
constexpr int kPadding = 20;
// Used both for the gap under the heading and for the top and bottom margin of every row.
constexpr int kRowSpacing = 8;
constexpr int kIconSize = 16;

// A horizontal rule styled by markAsDivider; the caller adds it to a layout.
QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    markAsDivider(*line);
    return line;
}

QLabel* styledLabel(const QString& content, TextStyle style, QWidget* parent) {
    auto* label = new QLabel(content, parent);
    setTextStyle(*label, style);
    return label;
}

// Painted at twice the logical size with a device pixel ratio of 2, so the 16-pixel icon stays
// sharp on high-density screens while drawLineIcon still works in 0..16 logical coordinates.
QIcon playIcon() {
    QPixmap pixmap(QSize(kIconSize, kIconSize) * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    drawLineIcon(painter, LineIcon::Play, QRectF(0, 0, kIconSize, kIconSize), AppTheme::accent());
    return QIcon(pixmap);
}

// An outlined button in the accent colour, fainter while disabled.
QString outlinedButtonStyle() {
    const QColor accent = AppTheme::accent();
    // HexArgb keeps the alpha channel in the stylesheet colour; accent.name() below gives a plain
    // opaque colour for the enabled text and border.
    const QString faint = withAlpha(accent, 0.45).name(QColor::HexArgb);
    // The three arguments fill %1 (accent, used twice), %2 (an 8 % alpha hover fill) and %3 (the
    // 45 % alpha disabled colour, used twice).
    return QStringLiteral("QPushButton { background-color: transparent; color: %1;"
                          " border: 1px solid %1; border-radius: 8px; padding: 8px 16px; }"
                          " QPushButton:hover { background-color: %2; }"
                          " QPushButton:disabled { color: %3; border-color: %3; }")
        .arg(accent.name(), withAlpha(accent, 0.08).name(QColor::HexArgb), faint);
}

} // namespace

// The initialiser list relies on the field order in the header: speechRows_ must be built before
// the widgets parented to it, and playButton_ before the BusyIcon that wraps it. Reordering the
// header fields would hand them an unconstructed pointer.
TTSSection::TTSSection(AppServices& services, QWidget* parent)
    : QFrame(parent), services_(services), enabledSwitch_(new ToggleSwitch(this)),
      speechRows_(new QWidget(this)), voiceBox_(new QComboBox(speechRows_)),
      voiceDescription_(styledLabel(QString(), TextStyle::BodyMedium, speechRows_)),
      volumeSlider_(new QSlider(Qt::Horizontal, speechRows_)),
      volumePercent_(styledLabel(QString(), TextStyle::BodyMedium, speechRows_)),
      playButton_(new QPushButton(text::play, speechRows_)),
      playIcon_(new BusyIcon(*playButton_, playIcon())),
      clearButton_(new QPushButton(text::clear, speechRows_)) {
    markAsCard(*this);
    setAccessibleName(text::sectionName);

    auto* heading = new HeadingLabel(text::heading, this);
    setTextStyle(*heading, TextStyle::TitleLarge);

    enabledSwitch_->setAccessibleName(text::enable);
    // setChecked in refresh also emits toggled, so the handler writes only when the value differs
    // from the stored setting; otherwise every refresh would write the setting back.
    connect(enabledSwitch_, &ToggleSwitch::toggled, this, [this](bool on) {
        if (on != services_.settings.settings().ttsEnabled)
            services_.settings.setTTSEnabled(on);
    });

    // Each voice row becomes one item whose data is its identifier; refresh finds the current item
    // by that data and chooseVoice reads it back.
    for (const TTSVoiceRow& row : kTTSVoiceRows)
        voiceBox_->addItem(label(row.value), QString::fromLatin1(row.identifier));
    voiceBox_->setAccessibleName(text::voice);
    // activated is emitted only for a choice made by the user, not for setCurrentIndex in refresh,
    // so a refresh never calls chooseVoice.
    connect(voiceBox_, &QComboBox::activated, this, &TTSSection::chooseVoice);

    // Range 0..1000: an arrow key moves 10 steps (1 %), Page Up/Down 100 steps (10 %).
    volumeSlider_->setRange(0, kSliderSteps);
    volumeSlider_->setSingleStep(kSliderSteps / 100);
    volumeSlider_->setPageStep(kSliderSteps / 10);
    volumeSlider_->setAccessibleName(text::volume);
    connect(volumeSlider_, &QSlider::valueChanged, this, &TTSSection::changeVolume);

    playButton_->setAccessibleName(text::testVoice);
    playButton_->setStyleSheet(outlinedButtonStyle());
    playButton_->setIconSize(QSize(kIconSize, kIconSize));
    connect(playButton_, &QPushButton::clicked, this, &TTSSection::playSample);

    clearButton_->setFlat(true);
    clearButton_->setAccessibleName(text::clearCache);
    connect(clearButton_, &QPushButton::clicked, this, &TTSSection::confirmClearCache);

    // The voice, volume, test and cache rows, each preceded by a divider, all live in speechRows_
    // so one setVisible shows or hides them together.
    auto* rows = new QVBoxLayout(speechRows_);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    rows->addWidget(divider(speechRows_));
    addRow(*rows, text::voice, voiceDescription_, voiceBox_);
    rows->addWidget(divider(speechRows_));
    rows->addWidget(buildVolumeBlock());
    rows->addWidget(divider(speechRows_));
    addRow(*rows, text::testVoice,
           styledLabel(text::testVoiceSubtitle, TextStyle::BodyMedium, speechRows_), playButton_);
    rows->addWidget(divider(speechRows_));
    addRow(*rows, text::clearCache,
           styledLabel(text::clearCacheSubtitle, TextStyle::BodyMedium, speechRows_), clearButton_);

    // The heading and the enable row sit outside speechRows_, so the switch stays reachable while
    // the other rows are hidden.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    layout->setSpacing(0);
    layout->addWidget(heading);
    layout->addSpacing(kRowSpacing);
    layout->addWidget(divider(this));
    addRow(*layout, text::enable, styledLabel(text::enableSubtitle, TextStyle::BodyMedium, this),
           enabledSwitch_);
    layout->addWidget(speechRows_);

    // Either service changing re-runs refresh, which redraws the whole card from scratch.
    connect(&services_.settings, &SettingsService::changed, this, &TTSSection::refresh);
    connect(&services_.tts, &TTSService::changed, this, &TTSSection::refresh);
    refresh();
}

// subtitle must be non-null and already parented, since the title label takes the same parent and
// so lands in the same container. Stretch 1 on the text column pushes the control to the right
// edge.
void TTSSection::addRow(QVBoxLayout& layout, const QString& title, QLabel* subtitle,
                        QWidget* control) {
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(styledLabel(title, TextStyle::TitleMedium, subtitle->parentWidget()));
    subtitle->setWordWrap(true);
    texts->addWidget(subtitle);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, kRowSpacing, 0, kRowSpacing);
    row->setSpacing(16);
    row->addLayout(texts, 1);
    row->addWidget(control, 0, Qt::AlignRight | Qt::AlignVCenter);
    layout.addLayout(row);
}

// Unlike the other rows, the title and percentage share one line with the slider beneath it at
// full width. volumePercent_ was created under speechRows_ and is moved into this block.
QWidget* TTSSection::buildVolumeBlock() {
    auto* block = new QWidget(speechRows_);
    auto* line = new QHBoxLayout;
    line->addWidget(styledLabel(text::volume, TextStyle::TitleMedium, block), 1);
    volumePercent_->setParent(block);
    line->addWidget(volumePercent_);

    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, kRowSpacing, 0, kRowSpacing);
    layout->setSpacing(4);
    layout->addLayout(line);
    layout->addWidget(volumeSlider_);
    return block;
}

void TTSSection::refresh() {
    const AppSettings& settings = services_.settings.settings();
    // The switch must see its own change to slide; its handler ignores a value already set.
    enabledSwitch_->setChecked(settings.ttsEnabled);
    // findData gives -1 when the stored voice is not among the rows, which leaves the box with no
    // selection.
    voiceBox_->setCurrentIndex(voiceBox_->findData(identifier(settings.ttsVoice)));
    {
        // Blocked so that setting the value does not run changeVolume and write back a rounded
        // volume: a stored 0.4567 shows as slider 457, and without the blocker 0.457 would be
        // saved.
        const QSignalBlocker blockSlider(volumeSlider_);
        volumeSlider_->setValue(static_cast<int>(std::lround(settings.ttsVolume * kSliderSteps)));
    }
    speechRows_->setVisible(settings.ttsEnabled);
    voiceDescription_->setText(description(settings.ttsVoice));
    // Rounded to whole percent independently of the slider, e.g. 0.4567 shows as "46%".
    volumePercent_->setText(QString::number(std::lround(settings.ttsVolume * 100)) +
                            QLatin1Char('%'));

    // While the speech service is generating, the button is disabled, reads "Generating..." and
    // the icon spins, so a second sample cannot be started.
    const bool generating = services_.tts.isGenerating();
    playButton_->setText(generating ? text::generating : text::play);
    playButton_->setEnabled(!generating);
    playIcon_->setBusy(generating);
}

void TTSSection::chooseVoice(int index) {
    const QVariant chosen = voiceBox_->itemData(index);
    // The data is invalid for an index with no item, such as -1.
    if (!chosen.isValid())
        return;
    // The voice is written to the settings and handed to the speech service directly, both in the
    // same call.
    const TTSVoice voice = ttsVoiceFromId(chosen.toString());
    services_.settings.setTTSVoice(voice);
    services_.tts.setVoice(voice);
}

void TTSSection::changeVolume(int sliderValue) {
    // Slider steps to a 0..1 volume, e.g. 250 becomes 0.25; the value goes to both the settings
    // and the speech service.
    const double volume = static_cast<double>(sliderValue) / kSliderSteps;
    services_.settings.setTTSVolume(volume);
    services_.tts.setVolume(volume);
}

void TTSSection::playSample() {
    const Perspective perspective = services_.settings.settings().perspective;
    const QString sampleId = kSampleIdPrefix + label(perspective);
    // The sample text matches the perspective in the settings, so the preview sounds like the
    // affirmations the user will hear.
    const QString sample = perspective == Perspective::firstPerson ? text::firstPersonSample
                                                                   : text::secondPersonSample;
    // The returned task is not awaited here; runUnawaited is given a log category, a tag and a
    // description for it.
    runUnawaited(services_.tts.playAffirmation(sampleId, sample), lcUi(),
                 QStringLiteral("[TTSSection]"), QStringLiteral("playing the test sample"));
}

void TTSSection::confirmClearCache() {
    // open() shows the box without blocking, and WA_DeleteOnClose frees it once it is closed.
    auto* box = new QMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(text::confirmTitle);
    box->setText(text::confirmText);
    box->setAccessibleName(text::confirmTitle);
    QPushButton* cancel = box->addButton(text::cancel, QMessageBox::RejectRole);
    QPushButton* clear = box->addButton(text::clear, QMessageBox::AcceptRole);
    cancel->setAccessibleName(text::cancel);
    clear->setAccessibleName(text::clear);
    // Cancel is both the default and the escape button, so Enter or Esc never clears the cache.
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    // Only an explicit "Clear" clears; closing the box any other way is a "no".
    connect(box, &QMessageBox::finished, this, [this, box, clear] {
        if (box->clickedButton() == clear)
            clearCache();
    });
    box->open();
}

// The cache is cleared whether or not the card is on screen; only the confirmation notice depends
// on visibility.
void TTSSection::clearCache() {
    services_.tts.clearCache();
    if (!isVisible())
        return;
    // Uses the first NoticeBar found anywhere under the top-level window; with none, no notice is
    // shown.
    if (auto* notices = window()->findChild<NoticeBar*>())
        notices->showNotice(text::cleared, NoticeBar::Kind::Success);
}

} // namespace brevola
