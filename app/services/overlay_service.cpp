#include "services/overlay_service.h"

#include "channel/method_channel.h"
#include "channel/overlay_protocol.h"
#include "core/clock.h"
#include "core/interrupted_by_shutdown.h"
#include "core/logging.h"
#include "core/timers.h"
#include "core/unawaited_task.h"
#include "models/affirmation.h"
#include "models/app_settings.h"
#include "native/overlay_channel.h"
#include "services/affirmation_service.h"
#include "services/flash/speech_player.h"
#include "services/settings_service.h"
#include "services/storage_service.h"

#include <QPointer>

#include <cmath>

namespace brevola {
namespace {

// The parts every showOverlay request of a flash shares.
struct RequestLook {
    const FlashLook& look;
    bool textBackground;
};

QVariantMap showRequest(const QString& text, int duration, const RequestLook& shared,
                        double fontSize, bool withFontAndColour, bool playChime) {
    QVariantMap request{
        {overlay_protocol::key::text, text},
        {overlay_protocol::key::duration, duration},
        {overlay_protocol::key::fontSize, fontSize},
        {overlay_protocol::key::position,
         QVariantMap{{overlay_protocol::key::x, shared.look.position.x()},
                     {overlay_protocol::key::y, shared.look.position.y()}}},
        {overlay_protocol::key::textBackground, shared.textBackground},
        {overlay_protocol::key::playChime, playChime},
    };
    if (withFontAndColour && shared.look.fontFamily)
        request.insert(overlay_protocol::key::fontFamily, *shared.look.fontFamily);
    if (withFontAndColour && shared.look.textColor)
        request.insert(overlay_protocol::key::textColor, *shared.look.textColor);
    return request;
}

bool isSetAndNotEmpty(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

} // namespace

OverlayService::OverlayService(Dependencies dependencies, QObject* parent)
    : QObject(parent), d_(dependencies), pending_(d_.storage, d_.affirmations) {
    QPointer<OverlayService> self(this);
    d_.host.setHostCallHandler(
        [self](const channel::MethodCall& call, std::shared_ptr<channel::MethodResult> result) {
            if (self)
                self->handleHostCall(call, std::move(result));
            else
                result->success();
        });
    connect(&d_.settings, &SettingsService::changed, this, [this] {
        if (pollTimer_)
            armRecordingPoll();
    });
}

OverlayService::~OverlayService() {
    d_.host.setHostCallHandler({});
}

QCoro::Task<void> OverlayService::start() {
    if (flashTimer_)
        co_return;
    armRecordingPoll();
    armFlashTimer(kFirstTickDelay);
}

void OverlayService::armRecordingPoll() {
    const bool paused = d_.settings.settings().isPaused;
    if (pollTimer_ && paused == pollPeriodForPause_)
        return;
    const bool resumed = pollTimer_ && !paused;
    pollPeriodForPause_ = paused;
    pollTimer_ = d_.timers.start(paused ? kPausedRecordingPollPeriod : kRecordingPollPeriod, true,
                                 [this] { launch(pollRecording(), "recording poll"); });
    if (resumed)
        launch(pollRecording(), "recording poll");
}

QCoro::Task<void> OverlayService::stop() {
    ++loopGeneration_;
    flashTimer_.reset();
    pollTimer_.reset();
    saveRecordedFlashes();
    saveRetryTimer_.reset();
    co_await hideOverlay();
}

void OverlayService::armFlashTimer(std::chrono::milliseconds delay) {
    const int generation = loopGeneration_;
    flashTimer_ = d_.timers.start(delay, false,
                                  [this, generation] { launch(tick(generation), "flash tick"); });
}

QCoro::Task<void> OverlayService::tick(int generation) {
    QPointer<OverlayService> self(this);
    try {
        if (shouldShowAffirmation())
            co_await showAffirmation();
    } catch (const std::exception& error) {
        // Only in-memory work can fail before the guarded part of a flash; keep the
        // loop alive rather than let it end silently.
        qCWarning(lcFlash).noquote() << "[OverlayService] flash failed:" << error.what();
    }
    if (self && generation == loopGeneration_) {
        const std::chrono::milliseconds next =
            d_.settings.settings().getNextFlashInterval(d_.clock);
        qCDebug(lcFlash) << "[OverlayService] next tick in" << next.count() << "ms";
        armFlashTimer(next);
    }
}

bool OverlayService::shouldShowAffirmation() {
    if (screenAsleep_) {
        qCDebug(lcFlash) << "[OverlayService] no flash: the displays are asleep";
        return false;
    }
    const AppSettings& settings = d_.settings.settings();
    if (settings.isPaused) {
        if (!settings.pausedUntil || d_.clock.now() < *settings.pausedUntil)
            return false;
        resumeElapsedPause(); // `settings` now reads the resumed values
    }
    if (!settings.shouldDisplayAffirmations(d_.clock))
        return false;
    return !(recording_ && settings.autoPauseRecording);
}

void OverlayService::resumeElapsedPause() {
    try {
        d_.settings.resume();
    } catch (const std::exception& error) {
        // The settings in memory are resumed already; only the write failed.
        qCWarning(lcFlash).noquote()
            << "[OverlayService] could not store the end of a pause:" << error.what();
    }
}

QCoro::Task<void> OverlayService::showAffirmation() {
    const AppSettings settings = d_.settings.settings();
    d_.affirmations.setSmartScheduleEnabled(settings.smartScheduleEnabled);
    const std::optional<Affirmation> affirmation = d_.affirmations.getRandomAffirmation();
    if (!affirmation)
        co_return;

    const QString shownText = d_.settings.applyPerspective(affirmation->content());
    const int duration =
        FlashLooks::conditionedDuration(settings.flashDurationMs, affirmation->conditioningLevel());
    const FlashLook look = FlashLooks::draw(settings, d_.clock.nowMs(), d_.random);
    qCDebug(lcFlash) << "[OverlayService] flashing" << affirmation->id() << "for" << duration
                     << "ms";

    QPointer<OverlayService> self(this);
    bool recorded = false;
    bool refused = false;
    try {
        co_await runFlash(settings, *affirmation, shownText, duration, look, recorded);
    } catch (const InterruptedByShutdown&) {
        // Shutting down in the middle of a flash: nothing is left to do.
    } catch (const channel::PlatformException& refusal) {
        qCWarning(lcFlash).noquote() << "[OverlayService] host refused a flash:" << refusal.what();
        refused = true;
    } catch (const std::exception& error) {
        qCWarning(lcFlash).noquote() << "[OverlayService] flash ended early:" << error.what();
    }
    if (!self)
        co_return;
    // A flash the host could not show still counts as shown, once.
    if (refused && !recorded)
        recordFlash(*affirmation, duration, shownText);
    // Only now that the flash is over: a slow or locked database never holds it on screen.
    saveRecordedFlashes();
}

QCoro::Task<void> OverlayService::runFlash(const AppSettings& settings,
                                           const Affirmation& affirmation, const QString& shownText,
                                           int duration, const FlashLook& look, bool& recorded) {
    QPointer<OverlayService> self(this);
    const bool hasImage = isSetAndNotEmpty(affirmation.imagePath());
    const bool hasText = !shownText.isEmpty();
    const int phase =
        hasImage && hasText ? static_cast<int>(std::lround(duration / 2.0)) : duration;
    const RequestLook shared{look, settings.textBackgroundEnabled};

    if (hasImage) {
        QVariantMap request =
            showRequest(QString(), phase, shared, look.fontSize, false, settings.audioChimeEnabled);
        request.insert(overlay_protocol::key::imagePath, *affirmation.imagePath());
        co_await showOverlay(request);
        co_await d_.timers.sleep(std::chrono::milliseconds(phase));
        if (!self)
            co_return;
        co_await hideOverlay();
        if (!self)
            co_return;
        if (!hasText) {
            recorded = true;
            recordFlash(affirmation, duration, shownText);
            co_return;
        }
    }

    const int textDuration = hasImage ? phase : duration;
    co_await showOverlay(showRequest(shownText, textDuration, shared, look.fontSize, true,
                                     settings.audioChimeEnabled && !hasImage));
    if (!self)
        co_return;
    if (ttsAllowed())
        launch(speech_->playAffirmation(affirmation.id(), shownText), "speaking a flash");
    recorded = true;
    recordFlash(affirmation, duration, shownText);
    co_await d_.timers.sleep(std::chrono::milliseconds(textDuration));
    if (!self)
        co_return;
    co_await hideOverlay();

    const std::optional<QString>& plan = affirmation.implementationIntention();
    if (!self || !isSetAndNotEmpty(plan))
        co_return;
    co_await d_.timers.sleep(kPlanGap);
    if (!self)
        co_return;
    co_await showOverlay(
        showRequest(*plan, phase, shared, look.fontSize * kPlanFontFactor, true, false));
    co_await d_.timers.sleep(std::chrono::milliseconds(phase));
    if (self)
        co_await hideOverlay();
}

void OverlayService::recordFlash(const Affirmation& affirmation, int duration,
                                 const QString& shownText) {
    const QDateTime shownAt = d_.clock.now();
    d_.affirmations.noteShownInMemory(affirmation.id(), shownAt);
    pending_.add({affirmation.id(), shownAt, duration, label(d_.settings.settings().flashPosition),
                  shownText});
}

void OverlayService::saveRecordedFlashes() {
    if (pending_.writeWaiting()) {
        saveRetryTimer_.reset();
        return;
    }
    // Only while the loop runs: after stop() nothing is left behind.
    if (!saveRetryTimer_ && pollTimer_)
        saveRetryTimer_ = d_.timers.start(kSaveRetryPeriod, true, [this] {
            if (pending_.writeWaiting())
                saveRetryTimer_.reset();
        });
}

QCoro::Task<void> OverlayService::showOverlay(const QVariantMap& request) {
    co_await d_.host.showOverlay(request);
}

QCoro::Task<void> OverlayService::hideOverlay() {
    try {
        co_await d_.host.hideOverlay();
    } catch (const channel::PlatformException&) {
        // The host has nothing to hide or cannot hide; either way there is nothing to do.
    }
}

QCoro::Task<void> OverlayService::showPreview(const QString& text,
                                              const std::optional<QString>& imagePath) {
    const AppSettings settings = d_.settings.settings();
    const QString shownText = d_.settings.applyPerspective(text);
    const FlashLook look = FlashLooks::draw(settings, d_.clock.nowMs(), d_.random);
    QVariantMap request =
        showRequest(shownText, settings.flashDurationMs, {look, settings.textBackgroundEnabled},
                    look.fontSize, true, settings.audioChimeEnabled);
    if (isSetAndNotEmpty(imagePath))
        request.insert(overlay_protocol::key::imagePath, *imagePath);

    QPointer<OverlayService> self(this);
    try {
        co_await showOverlay(request);
        co_await d_.timers.sleep(std::chrono::milliseconds(settings.flashDurationMs));
        if (self)
            co_await hideOverlay();
    } catch (const channel::PlatformException&) {
        // A preview the host cannot show simply does not appear.
    }
}

void OverlayService::setRecording(bool recording) {
    if (recording == recording_)
        return;
    recording_ = recording;
    emit recordingChanged();
}

bool OverlayService::ttsAllowed() const {
    return speech_ && d_.settings.settings().ttsEnabled;
}

QCoro::Task<void> OverlayService::pollRecording() {
    QPointer<OverlayService> self(this);
    bool recording = false;
    try {
        recording = co_await d_.host.isScreenBeingRecorded();
    } catch (const channel::PlatformException&) {
        recording = false;
    }
    if (self)
        setRecording(recording);
}

void OverlayService::handleHostCall(const channel::MethodCall& call,
                                    std::shared_ptr<channel::MethodResult> result) {
    const bool sleepChange = call.method == overlay_protocol::event::onScreenSleepStatusChanged;
    const bool recordingChange = call.method == overlay_protocol::event::onRecordingStatusChanged;
    if (!sleepChange && !recordingChange) {
        result->success();
        return;
    }
    if (call.arguments.typeId() != QMetaType::Bool) {
        result->error(QStringLiteral("error"),
                      call.method + QStringLiteral(" expects a boolean argument"));
        return;
    }
    const bool value = call.arguments.toBool();
    if (sleepChange) {
        screenAsleep_ = value;
        if (value)
            launch(hideOverlay(), "hiding for display sleep");
    } else {
        setRecording(value);
        if (value && d_.settings.settings().autoPauseRecording)
            launch(hideOverlay(), "hiding for recording");
    }
    result->success();
}

void OverlayService::launch(QCoro::Task<void> task, const char* what) {
    runUnawaited(std::move(task), lcFlash(), QStringLiteral("[OverlayService]"),
                 QString::fromLatin1(what));
}

} // namespace brevola
