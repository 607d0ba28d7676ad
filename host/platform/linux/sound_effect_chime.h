#pragma once

#include "core/sound_output.h"
#include "host/platform/chime.h"

#include <memory>

namespace brevola::host {

// Plays the bundled chime. The sound, the sound module and the audio connection are made at
// the first chime, not at start: most users never turn the chime on, and without a sound
// server Qt's audio side complains at creation. Without an audio device it stays silent.
class SoundEffectChime : public Chime {
public:
    void play() override;

    // None until the first chime, or without the sound module.
    const SoundEffect* effect() const { return effect_.get(); }

    static const QUrl& source();

private:
    std::unique_ptr<SoundEffect> effect_;
};

} // namespace brevola::host
