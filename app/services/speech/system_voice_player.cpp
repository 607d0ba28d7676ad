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

SystemVoicePlayer::SystemVoicePlayer(QObject* parent) : QObject(parent) {
    const QString engine = preferredEngine(QTextToSpeech::availableEngines());
    if (engine.isEmpty()) {
        qCWarning(lcSpeech).noquote() << "[SystemVoicePlayer] No speech engine is installed.";
        return;
    }
    engine_ = std::make_unique<QTextToSpeech>(engine);
    connect(engine_.get(), &QTextToSpeech::stateChanged, this, &SystemVoicePlayer::stateChanged);
    connect(engine_.get(), &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
        if (state == QTextToSpeech::Error)
            qCWarning(lcSpeech).noquote()
                << "[SystemVoicePlayer] The speech engine failed:" << engine_->errorString();
    });
}

SystemVoicePlayer::~SystemVoicePlayer() = default;

QCoro::Task<void> SystemVoicePlayer::playAffirmation(QString, QString text) {
    if (engine_) {
        engine_->stop();
        engine_->setVolume(volume_);
        engine_->say(text);
    }
    co_return;
}

void SystemVoicePlayer::setVolume(double volume) {
    if (std::isfinite(volume))
        volume_ = std::clamp(volume, 0.0, 1.0);
}

void SystemVoicePlayer::setLanguage(const QLocale& language) {
    // Asked on every settings change; the engine is only asked when the language changes.
    if (!engine_ || language.language() == language_)
        return;
    language_ = language.language();
    const QList<QLocale> locales = engine_->availableLocales();
    const auto spoken = std::find_if(locales.begin(), locales.end(), [&](const QLocale& locale) {
        return locale.language() == language.language();
    });
    if (spoken != locales.end())
        engine_->setLocale(*spoken);
}

} // namespace brevola
