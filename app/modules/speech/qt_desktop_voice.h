#pragma once

#include "services/speech/desktop_voice.h"

#include <QTextToSpeech>

namespace brevola {

// speech-dispatcher through Qt TextToSpeech.
class QtDesktopVoice final : public DesktopVoice {
public:
    explicit QtDesktopVoice(const QString& engine);

    void say(const QString& text, double volume) override;
    void speakLanguage(QLocale::Language language) override;
    void setListener(std::function<void(VoiceState state, QString failure)> listener) override;

private:
    void follow(QTextToSpeech::State state);

    QTextToSpeech speech_;
    std::function<void(VoiceState, QString)> listener_;
};

} // namespace brevola
