#include "services/speech/system_voice_player.h"

#include "core/logging.h"

#include <algorithm>
#include <cmath>

namespace brevola {

QString SystemVoicePlayer::preferredEngine(const QStringList& available) {
    for (const QString& engine : {QStringLiteral("speechd"), QStringLiteral("flite")}) {
        if (available.contains(engine))
            return engine;
    }
    return available.value(0);
}

SystemVoicePlayer::SystemVoicePlayer(QObject* parent) : QObject(parent) {}

SystemVoicePlayer::~SystemVoicePlayer() = default;

QTextToSpeech* SystemVoicePlayer::engine() {
    if (engine_ || noEngine_)
        return engine_.get();
    const QString name = preferredEngine(QTextToSpeech::availableEngines());
    if (name.isEmpty()) {
        noEngine_ = true;
        qCWarning(lcSpeech).noquote() << "[SystemVoicePlayer] No speech engine is installed.";
        return nullptr;
    }
    engine_ = std::make_unique<QTextToSpeech>(name);
    connect(engine_.get(), &QTextToSpeech::stateChanged, this, &SystemVoicePlayer::stateChanged);
    connect(engine_.get(), &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
        if (state == QTextToSpeech::Error)
            qCWarning(lcSpeech).noquote()
                << "[SystemVoicePlayer] The speech engine failed:" << engine_->errorString();
    });
    speakLanguage();
    return engine_.get();
}

QCoro::Task<void> SystemVoicePlayer::playAffirmation(QString, QString text) {
    if (QTextToSpeech* speech = engine()) {
        speech->stop();
        speech->setVolume(volume_);
        speech->say(text);
    }
    co_return;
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
    if (engine_)
        speakLanguage();
}

void SystemVoicePlayer::speakLanguage() {
    if (language_ == QLocale::AnyLanguage)
        return;
    const QList<QLocale> locales = engine_->availableLocales();
    const auto spoken = std::find_if(locales.begin(), locales.end(), [this](const QLocale& locale) {
        return locale.language() == language_;
    });
    if (spoken != locales.end())
        engine_->setLocale(*spoken);
}

} // namespace brevola
