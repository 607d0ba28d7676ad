/*
 * Speaks each text through speech-dispatcher when makeDesktopVoice yields one, looked up once on
 * the first text; otherwise Flite synthesises the text on a worker thread and a SoundOutput, made
 * on first need, plays the samples. Both paths report through follow(), which logs failures and
 * emits stateChanged. A counter of Flite texts drops a synthesis that finishes after a newer text
 * began.
 */
#include "services/speech/system_voice_player.h"

#include "core/logging.h"
#include "services/speech/flite_synthesis.h"

#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>

#include <algorithm>
#include <cmath>

namespace brevola {

SystemVoicePlayer::SystemVoicePlayer(QObject* parent) : QObject(parent) {}

// The sound output stops what it plays as it goes.
SystemVoicePlayer::~SystemVoicePlayer() = default;

DesktopVoice* SystemVoicePlayer::dispatcher() {
    // The lookup happens once: when no voice came back, every later text goes to Flite without
    // asking again.
    if (dispatcherChecked_)
        return dispatcher_.get();
    dispatcherChecked_ = true;
    dispatcher_ = makeDesktopVoice();
    if (!dispatcher_)
        return nullptr;
    // The listener captures this; the voice is a member, so it is destroyed along with the player.
    dispatcher_->setListener(
        [this](VoiceState state, const QString& failure) { follow(state, failure); });
    // A language set before the first text is passed on now, since speakLanguage() does nothing
    // while dispatcher_ is empty.
    speakLanguage();
    return dispatcher_.get();
}

QCoro::Task<void> SystemVoicePlayer::playAffirmation(QString affirmationId, QString text) {
    Q_UNUSED(affirmationId); // the system voice keeps nothing per affirmation
    if (DesktopVoice* speech = dispatcher()) {
        speech->say(text, volume_);
        co_return;
    }
    // Whatever Flite is still playing stops at once, before the new text's synthesis has even
    // begun.
    stopFlite();
    // Example: texts 1 and 2 both await synthesis; text 1 finishes after text 2 started, finds 1
    // != 2 and is dropped.
    const quint64 thisText = ++fliteTexts_;
    QPointer<SystemVoicePlayer> self(this);
    // Started in a statement of its own: g++ 12 destroys temporaries of a co_await
    // expression twice when the coroutine suspends, which would free the text too early.
    QFuture<std::optional<SynthesisedSpeech>> making =
        QtConcurrent::run([text] { return synthesiseWithFlite(text); });
    std::optional<SynthesisedSpeech> speech = co_await making;
    // self is null when the player was destroyed while the worker ran.
    if (!self || thisText != fliteTexts_)
        co_return;
    if (!speech) {
        follow(VoiceState::failed, QStringLiteral("Flite made no sound of the text"));
        co_return;
    }
    playFlite(std::move(*speech));
}

void SystemVoicePlayer::playFlite(SynthesisedSpeech speech) {
    if (!fliteOutput_) {
        fliteOutput_ = makeSoundOutput();
        if (!fliteOutput_) {
            follow(VoiceState::failed, QStringLiteral("there is no sound output"));
            return;
        }
        fliteOutput_->setListener([this](SoundOutput::State state, const QString& failure) {
            followFlite(state, failure);
        });
    }
    // Set on each text, so a setVolume call takes effect from the next one.
    fliteOutput_->setVolume(volume_);
    fliteOutput_->playSamples(std::move(speech.samples), speech.sampleRate, speech.channels);
}

void SystemVoicePlayer::followFlite(SoundOutput::State state, const QString& failure) {
    if (state == SoundOutput::State::playing)
        follow(VoiceState::speaking, {});
    else
        follow(failure.isEmpty() ? VoiceState::ready : VoiceState::failed, failure);
}

void SystemVoicePlayer::follow(VoiceState state, const QString& failure) {
    if (state == VoiceState::failed)
        qCWarning(lcSpeech).noquote()
            << "[SystemVoicePlayer] The voice could not speak:"
            << (failure.isEmpty() ? QStringLiteral("no reason given") : failure);
    emit stateChanged(state);
}

void SystemVoicePlayer::stopFlite() {
    if (fliteOutput_)
        fliteOutput_->stop();
}

void SystemVoicePlayer::setVolume(double volume) {
    // NaN and infinities leave the volume as it was; 1.7 becomes 1.0 and -0.2 becomes 0.0.
    if (std::isfinite(volume))
        volume_ = std::clamp(volume, 0.0, 1.0);
}

void SystemVoicePlayer::setLanguage(const QLocale& language) {
    // Asked on every settings change; the engine is only asked when the language changes.
    if (language.language() == language_)
        return;
    language_ = language.language();
    speakLanguage();
}

void SystemVoicePlayer::speakLanguage() {
    // AnyLanguage means none has been set; Flite takes no language, so only the dispatcher is
    // told.
    if (dispatcher_ && language_ != QLocale::AnyLanguage)
        dispatcher_->speakLanguage(language_);
}

} // namespace brevola
