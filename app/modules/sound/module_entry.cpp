#include "modules/sound/qt_sound_effect.h"
#include "modules/sound/qt_sound_output.h"

#include <type_traits>

// What the program looks up, by the names kMakeSoundOutput and kMakeSoundEffect, after
// opening this module.
extern "C" __attribute__((visibility("default"))) brevola::SoundOutput* brevolaMakeSoundOutput() {
    return new brevola::QtSoundOutput;
}

extern "C" __attribute__((visibility("default"))) brevola::SoundEffect*
brevolaMakeSoundEffect(const QUrl& wave, double volume) {
    return new brevola::QtSoundEffect(wave, volume);
}

static_assert(std::is_same_v<decltype(brevolaMakeSoundOutput), brevola::MakeSoundOutput>);
static_assert(std::is_same_v<decltype(brevolaMakeSoundEffect), brevola::MakeSoundEffect>);
