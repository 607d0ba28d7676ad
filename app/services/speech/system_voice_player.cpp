#include "services/speech/system_voice_player.h"

#include "core/logging.h"
#include "services/speech/flite_synthesis.h"

#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>

#include <algorithm>
#include <cmath>

namespace brevola {

QString SystemVoicePlayer::preferredEngine(const QStringList& available) {
    return available.contains(QStringLiteral("speechd")) ? QStringLiteral("speechd") : QString();
}

SystemVoicePlayer::SystemVoicePlayer(QObject* parent) : QObject(parent) {}

// The sound output stops what it plays as it goes.
SystemVoicePlayer::~SystemVoicePlayer() = default;

QTextToSpeech* SystemVoicePlayer::dispatcher() {
    if (dispatcherChecked_)
        return dispatcher_.get();
    dispatcherChecked_ = true;
    const QString name = preferredEngine(QTextToSpeech::availableEngines());
    if (name.isEmpty())
        return nullptr;
    dispatcher_ = std::make_unique<QTextToSpeech>(name);
    connect(dispatcher_.get(), &QTextToSpeech::stateChanged, this,
            &SystemVoicePlayer::stateChanged);
    connect(dispatcher_.get(), &QTextToSpeech::stateChanged, this,
            [this](QTextToSpeech::State state) {
                if (state == QTextToSpeech::Error)
                    qCWarning(lcSpeech).noquote() << "[SystemVoicePlayer] The speech engine failed:"
                                                  << dispatcher_->errorString();
            });
    speakLanguage();
    return dispatcher_.get();
}

QCoro::Task<void> SystemVoicePlayer::playAffirmation(QString affirmationId, QString text) {
    Q_UNUSED(affirmationId); // the system voice keeps nothing per affirmation
    if (QTextToSpeech* speech = dispatcher()) {
        speech->stop();
        speech->setVolume(volume_);
        speech->say(text);
        co_return;
    }
    stopFlite();
    const quint64 thisText = ++fliteTexts_;
    QPointer<SystemVoicePlayer> self(this);
    // Started in a statement of its own: g++ 12 destroys temporaries of a co_await
    // expression twice when the coroutine suspends, which would free the text too early.
    QFuture<std::optional<SynthesisedSpeech>> making =
        QtConcurrent::run([text] { return synthesiseWithFlite(text); });
    std::optional<SynthesisedSpeech> speech = co_await making;
    if (!self || thisText != fliteTexts_)
        co_return;
    if (!speech) {
        qCWarning(lcSpeech).noquote() << "[SystemVoicePlayer] Flite made no sound of the text.";
        co_return;
    }
    playFlite(std::move(*speech));
}

void SystemVoicePlayer::playFlite(SynthesisedSpeech speech) {
    if (!fliteOutput_) {
        fliteOutput_ = makeSoundOutput();
        if (!fliteOutput_)
            return;
        fliteOutput_->setListener([this](SoundOutput::State state, const QString& failure) {
            followFlite(state, failure);
        });
    }
    fliteOutput_->setVolume(volume_);
    fliteOutput_->playSamples(std::move(speech.samples), speech.sampleRate, speech.channels);
}

void SystemVoicePlayer::followFlite(SoundOutput::State state, const QString& failure) {
    if (!failure.isEmpty())
        qCWarning(lcSpeech).noquote() << "[SystemVoicePlayer] Flite's speech:" << failure;
    emit stateChanged(state == SoundOutput::State::playing ? QTextToSpeech::Speaking
                                                           : QTextToSpeech::Ready);
}

void SystemVoicePlayer::stopFlite() {
    if (fliteOutput_)
        fliteOutput_->stop();
}

void SystemVoicePlayer::setVolume(double volume) {
    if (std::isfinite(volume))
        volume_ = std::clamp(volume, 0.0, 1.0);
}

void SystemVoicePlayer::setLanguage(const QLocale& language) {
    // Asked on every settings change; the engine is only asked when the language changes.
    if (language.language() == language_)
        return;
    language_ = language.language();
    if (dispatcher_)
        speakLanguage();
}

void SystemVoicePlayer::speakLanguage() {
    if (language_ == QLocale::AnyLanguage)
        return;
    const QList<QLocale> locales = dispatcher_->availableLocales();
    const auto spoken = std::find_if(locales.begin(), locales.end(), [this](const QLocale& locale) {
        return locale.language() == language_;
    });
    if (spoken != locales.end())
        dispatcher_->setLocale(*spoken);
}

} // namespace brevola
