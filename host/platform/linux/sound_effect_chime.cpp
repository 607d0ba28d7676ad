#include "host/platform/linux/sound_effect_chime.h"

namespace brevola::host {

void SoundEffectChime::play() {
    if (!effect_)
        effect_ = makeSoundEffect(source(), 0.6);
    if (effect_)
        effect_->play();
}

const QUrl& SoundEffectChime::source() {
    static const QUrl url(QStringLiteral("qrc:/brevola/chime.wav"));
    return url;
}

} // namespace brevola::host
