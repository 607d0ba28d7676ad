#pragma once

#include "services/speech/desktop_voice.h"

#include <QTextToSpeech>

namespace brevola {

// speech-dispatcher through Qt TextToSpeech.
class QtDesktopVoice final : public DesktopVoice {
public:
    explicit QtDesktopVoice(const QString& engine);
    // False when the engine failed to start (speech-dispatcher cannot be reached).
    bool isUsable() const { return speech_.state() != QTextToSpeech::Error; }

    void say(const QString& text, double volume) override;
    void speakLanguage(QLocale::Language language) override;
    void setListener(std::function<void(VoiceState state, QString failure)> listener) override;

private:
    void follow(QTextToSpeech::State state);

    // Declared first so that it outlives the engine, which may still report as it stops.
    std::function<void(VoiceState, QString)> listener_;
    QTextToSpeech speech_;
};

} // namespace brevola
