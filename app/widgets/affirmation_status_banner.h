#pragma once

#include "widgets/affirmation_status.h"

#include <QTimer>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace brevola {

class Clock;
class OverlayService;
class SettingsService;

// Why no flashes are coming right now, in a title and a detail line, with "Resume" for
// pauses. Takes no space while flashing is active. Redraws every second while on screen,
// so the time left and the recording state stay current, and on every settings change.
class AffirmationStatusBanner : public QWidget {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kRefreshPeriod{1000};

    AffirmationStatusBanner(SettingsService& settings, const OverlayService& overlay,
                            const Clock& clock, QWidget* parent = nullptr);

    const AffirmationStatusInfo& info() const { return info_; }
    QString title() const;
    QString subtitle() const;
    QPushButton& resumeButton() const { return *resume_; }
    bool isTicking() const { return ticker_.isActive(); }

    void refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    SettingsService& settings_;
    const OverlayService& overlay_;
    const Clock& clock_;
    AffirmationStatusInfo info_;
    QTimer ticker_;
    QFrame* box_;
    QLabel* icon_;
    QLabel* title_;
    QLabel* subtitle_;
    QPushButton* resume_;
};

} // namespace brevola
