#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace brevola {

// Where a voice is with the text it was given.
enum class VoiceState {
    speaking,
    // Done, stopped, or never started.
    ready,
    // It could not speak; the listener is told why.
    failed,
};

// The desktop's own speech service (speech-dispatcher), reached through Qt TextToSpeech in
// the speech module (kSpeechModule), opened when the system voice first speaks.
class DesktopVoice {
public:
    virtual ~DesktopVoice() = default;
    // Cuts off what is being spoken.
    virtual void say(const QString& text, double volume) = 0;
    // Speaks that language from now on when the service has a voice for it.
    virtual void speakLanguage(QLocale::Language language) = 0;
    // Told of each change; a failure says why, in English, for the log.
    virtual void setListener(std::function<void(VoiceState state, QString failure)> listener) = 0;
};

// The Qt TextToSpeech engine to use among those installed; empty when none will do (the
// built-in Flite then speaks instead).
inline QString preferredSpeechEngine(const QStringList& available) {
    return available.contains(QStringLiteral("speechd")) ? QStringLiteral("speechd") : QString();
}

inline constexpr char kSpeechModule[] = "libbrevola_speech.so";
inline constexpr char kMakeDesktopVoice[] = "brevolaMakeDesktopVoice";
// None when the desktop has no speech service; the caller owns what it makes.
using MakeDesktopVoice = DesktopVoice*();

// Through the speech module, opened by the first call; none without a speech service or
// when the module cannot be opened, which is logged.
std::unique_ptr<DesktopVoice> makeDesktopVoice();

} // namespace brevola
