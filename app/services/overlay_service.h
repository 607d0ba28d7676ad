#pragma once

#include "services/flash/flash_look.h"
#include "services/flash/pending_flash_records.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace brevola {

namespace channel {
struct MethodCall;
class MethodResult;
} // namespace channel

class Affirmation;
struct AppSettings;
class AffirmationService;
class Clock;
class OverlayChannel;
class RandomSource;
class SettingsService;
class SpeechPlayer;
class StorageService;
class TimerHandle;
class Timers;

// The flash loop: decides when a flash may come, what it shows and how, asks the host to
// show it, and records it. Also polls the host for screen recording and follows its
// display sleep reports.
class OverlayService : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        SettingsService& settings;
        AffirmationService& affirmations;
        StorageService& storage;
        OverlayChannel& host;
        const Clock& clock;
        Timers& timers;
        RandomSource& random;
    };

    static constexpr std::chrono::milliseconds kFirstTickDelay{4000};
    static constexpr std::chrono::milliseconds kRecordingPollPeriod{3000};
    // While paused no flash depends on the answer, which then only feeds the status shown;
    // a slower poll keeps a paused program in the tray from waking every few seconds.
    static constexpr std::chrono::milliseconds kPausedRecordingPollPeriod{30000};
    static constexpr std::chrono::milliseconds kPlanGap{500};
    static constexpr double kPlanFontFactor = 0.85;
    // How long flashes that could not be saved wait before the next attempt.
    static constexpr std::chrono::milliseconds kSaveRetryPeriod{30000};

    // Registers the handler for the host's calls on the channel.
    explicit OverlayService(Dependencies dependencies, QObject* parent = nullptr);
    ~OverlayService() override;

    void setSpeechPlayer(SpeechPlayer* speech) { speech_ = speech; }

    // Starts the loop unless it runs: the recording poll, then the first tick after 4 s.
    QCoro::Task<void> start();
    // Cancels both timers, hides any flash and makes a last attempt to save waiting flashes.
    QCoro::Task<void> stop();
    // One flash of the text right now, with the current look; nothing is recorded.
    QCoro::Task<void> showPreview(const QString& text,
                                  const std::optional<QString>& imagePath = {});
    // Asks the host to hide the flash; the host's refusal is ignored.
    QCoro::Task<void> hideOverlay();
    bool ttsAllowed() const;

    bool isScreenAsleep() const { return screenAsleep_; }
    // Flashes shown but not saved yet.
    qsizetype unsavedFlashCount() const { return pending_.size(); }
    bool isRecording() const { return recording_; }

signals:
    void recordingChanged();

private:
    void armFlashTimer(std::chrono::milliseconds delay);
    QCoro::Task<void> tick(int generation);
    bool shouldShowAffirmation();
    QCoro::Task<void> showAffirmation();
    // The settings are the snapshot taken when the flash began, kept by the caller.
    QCoro::Task<void> runFlash(const AppSettings& settings, const Affirmation& affirmation,
                               const QString& shownText, int duration, const FlashLook& look,
                               bool& recorded);
    // Notes the flash in memory at once and queues its database writes.
    void recordFlash(const Affirmation& affirmation, int duration, const QString& shownText);
    // Writes the queued flashes; while some stay, tries again after kSaveRetryPeriod.
    void saveRecordedFlashes();
    void resumeElapsedPause();
    void setRecording(bool recording);
    QCoro::Task<void> showOverlay(const QVariantMap& request);
    QCoro::Task<void> pollRecording();
    // (Re)starts the recording poll at the period the pause state calls for; coming out of
    // a pause it asks at once, so the next flash decides on a fresh answer.
    void armRecordingPoll();
    void handleHostCall(const channel::MethodCall& call,
                        std::shared_ptr<channel::MethodResult> result);
    // Starts a task that is not awaited; a failure is logged, never lost.
    void launch(QCoro::Task<void> task, const char* what);

    Dependencies d_;
    SpeechPlayer* speech_ = nullptr;
    std::unique_ptr<TimerHandle> flashTimer_;
    std::unique_ptr<TimerHandle> pollTimer_;
    std::unique_ptr<TimerHandle> saveRetryTimer_;
    PendingFlashRecords pending_;
    // Bumped by stop(), so a tick still running then does not arm another.
    int loopGeneration_ = 0;
    bool recording_ = false;
    bool pollPeriodForPause_ = false;
    bool screenAsleep_ = false;
};

} // namespace brevola
