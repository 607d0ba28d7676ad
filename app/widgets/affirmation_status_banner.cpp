/*
 * Shows the status from affirmationStatusInfo as a tinted rounded box with an icon, a title, a
 * subtitle and a Resume button. refresh recomputes the status and restyles the box in the status
 * colour. It runs on construction, on each show, on every settings change, and on each tick of a
 * one-second timer. That timer runs only while the widget is shown. The Resume button asks the
 * settings service to resume.
 */
#include "widgets/affirmation_status_banner.h"

#include "core/logging.h"
#include "services/overlay_service.h"
#include "services/settings_service.h"
#include "theme/app_theme.h"
#include "widgets/line_icon_label.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace brevola {

namespace {

// Scales the 0-to-1 alpha to a whole 0-to-255 value: 0.10 gives 26, and 0.5 gives 128.
QString rgba(const QColor& colour, qreal alpha) {
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(qRound(alpha * 255));
}

QFont pixelFont(int pixels, QFont::Weight weight = QFont::Normal) {
    QFont font;
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

} // namespace

AffirmationStatusBanner::AffirmationStatusBanner(SettingsService& settings,
                                                 const OverlayService& overlay, const Clock& clock,
                                                 QWidget* parent)
    : QWidget(parent), settings_(settings), overlay_(overlay), clock_(clock),
      box_(new QFrame(this)),
      icon_(new LineIconLabel(LineIcon::CheckCircle, 24, std::nullopt, box_)),
      title_(new QLabel(box_)), subtitle_(new QLabel(box_)),
      resume_(new QPushButton(QStringLiteral("Resume"), box_)) {
    box_->setObjectName(QStringLiteral("statusBanner"));
    title_->setFont(pixelFont(14, QFont::DemiBold));
    subtitle_->setFont(pixelFont(12));
    subtitle_->setWordWrap(true);
    resume_->setAccessibleName(QStringLiteral("Resume"));
    resume_->setCursor(Qt::PointingHandCursor);
    // A failing resume is logged here instead of letting the exception leave the slot and cross
    // Qt's event loop.
    connect(resume_, &QPushButton::clicked, this, [this] {
        try {
            settings_.resume();
        } catch (const std::exception& error) {
            qCWarning(lcUi).noquote()
                << "[AffirmationStatusBanner] Could not resume:" << error.what();
        }
    });

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(title_);
    texts->addWidget(subtitle_);
    auto* row = new QHBoxLayout(box_);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(12);
    row->addWidget(icon_);
    row->addLayout(texts, 1);
    row->addWidget(resume_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 16);
    layout->addWidget(box_);

    // The timer is only set up here; showEvent is what starts it.
    ticker_.setInterval(kRefreshPeriod);
    connect(&ticker_, &QTimer::timeout, this, &AffirmationStatusBanner::refresh);
    connect(&settings_, &SettingsService::changed, this, &AffirmationStatusBanner::refresh);
    refresh();
}

QString AffirmationStatusBanner::title() const {
    return title_->text();
}

QString AffirmationStatusBanner::subtitle() const {
    return subtitle_->text();
}

void AffirmationStatusBanner::refresh() {
    info_ = affirmationStatusInfo(settings_.settings(), overlay_.isRecording(), clock_);
    const bool active = info_.status == AffirmationStatus::active;
    // Active takes no space at all; the timer keeps running to notice the next change.
    box_->setVisible(!active);
    // The bottom margin separates the box from what follows, and dropping it while active leaves
    // the banner with no height.
    layout()->setContentsMargins(0, 0, 0, active ? 0 : 16);
    if (active)
        return;
    const QColor colour = info_.colour;
    // The theme is read on every refresh, so a theme change appears on the next tick or settings
    // change.
    const AppTheme theme = AppTheme::current();
    // The hue tints the box; its texts take the look's readable shade of it.
    const QColor text = theme.textShade(colour);
    // Light looks keep the subtitle fully opaque, while dark ones soften it to 80%.
    const qreal subtitleAlpha = theme.brightness() == AppTheme::Brightness::Light ? 1.0 : 0.8;
    box_->setStyleSheet(
        QStringLiteral(
            "#statusBanner { background-color: %1; border: 1px solid %2; border-radius: 12px; }"
            "QLabel { color: %3; background: transparent; }"
            "QPushButton { background: transparent; color: %3; border: 1px solid %4;"
            " border-radius: 16px; padding: 6px 16px; min-height: 20px; }")
            .arg(rgba(colour, 0.10), rgba(colour, 0.30), text.name(), rgba(colour, 0.5)));
    icon_->setIcon(info_.icon, colour);
    title_->setText(info_.title);
    subtitle_->setText(info_.subtitle.value_or(QString()));
    subtitle_->setStyleSheet(QStringLiteral("color: %1;").arg(rgba(text, subtitleAlpha)));
    subtitle_->setVisible(info_.subtitle.has_value());
    resume_->setVisible(info_.showResume);
    // The subtitle's text was set above, so the name is current; with no subtitle the name ends in
    // ". " followed by an empty string.
    box_->setAccessibleName(info_.title + QStringLiteral(". ") + subtitle_->text());
}

void AffirmationStatusBanner::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Refreshing before starting the timer makes a banner that was hidden for a while correct at
    // once, not a second later.
    refresh();
    ticker_.start();
}

void AffirmationStatusBanner::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // With the timer stopped, no refresh runs while the banner is off screen.
    ticker_.stop();
}

} // namespace brevola
