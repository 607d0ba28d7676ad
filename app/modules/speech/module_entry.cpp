#include "modules/speech/qt_desktop_voice.h"

#include <type_traits>

// What the library looks up, by the name kMakeDesktopVoice, after opening this module.
extern "C" __attribute__((visibility("default"))) brevola::DesktopVoice* brevolaMakeDesktopVoice() {
    const QString engine = brevola::preferredSpeechEngine(QTextToSpeech::availableEngines());
    return engine.isEmpty() ? nullptr : new brevola::QtDesktopVoice(engine);
}

static_assert(std::is_same_v<decltype(brevolaMakeDesktopVoice), brevola::MakeDesktopVoice>);
