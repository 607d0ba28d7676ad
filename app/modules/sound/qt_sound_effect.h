#pragma once

#include "core/sound_output.h"

#include <QSoundEffect>

namespace brevola {

// A short wave through Qt's sound effect, which keeps it decoded for quick repeats.
class QtSoundEffect final : public SoundEffect {
public:
    QtSoundEffect(const QUrl& wave, double volume);

    void play() override { effect_.play(); }
    QUrl source() const override { return effect_.source(); }

private:
    QSoundEffect effect_;
};

} // namespace brevola
