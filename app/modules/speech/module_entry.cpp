#include "modules/speech/qt_desktop_voice.h"

#include <memory>
#include <type_traits>

// What the library looks up, by the name kMakeDesktopVoice, after opening this module. A
// speech-dispatcher that cannot be reached offers no voice either, so Flite speaks instead.
extern "C" __attribute__((visibility("default"))) brevola::DesktopVoice* brevolaMakeDesktopVoice() {
    const QString engine = brevola::preferredSpeechEngine(QTextToSpeech::availableEngines());
    if (engine.isEmpty())
        return nullptr;
    auto voice = std::make_unique<brevola::QtDesktopVoice>(engine);
    return voice->isUsable() ? voice.release() : nullptr;
}

static_assert(std::is_same_v<decltype(brevolaMakeDesktopVoice), brevola::MakeDesktopVoice>);
