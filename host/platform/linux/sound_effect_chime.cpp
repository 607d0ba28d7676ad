#include "host/platform/linux/sound_effect_chime.h"

#include <QUrl>

namespace brevola::host {

void SoundEffectChime::play() {
    if (!effect_) {
        effect_ = std::make_unique<QSoundEffect>();
        effect_->setSource(source());
        effect_->setVolume(0.6f);
    }
    effect_->play();
}

const QUrl& SoundEffectChime::source() {
    static const QUrl url(QStringLiteral("qrc:/brevola/chime.wav"));
    return url;
}

} // namespace brevola::host
