/*
 * Sets the effect's wave and its volume once, narrowing the volume to float.
 */
#include "modules/sound/qt_sound_effect.h"

namespace brevola {

QtSoundEffect::QtSoundEffect(const QUrl& wave, double volume) {
    effect_.setSource(wave);
    effect_.setVolume(static_cast<float>(volume));
}

} // namespace brevola
