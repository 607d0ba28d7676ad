#include "core/sound_output.h"

#include "core/logging.h"
#include "core/own_module.h"

namespace brevola {
namespace {

template <typename Make> Make* soundModuleFunction(const char* name) {
    QString failure;
    auto* make = ownModuleFunction<Make>(kSoundModule, name, failure);
    if (!make)
        qCWarning(lcSpeech).noquote()
            << "[Sound] The sound module could not be opened, so nothing is heard:" << failure;
    return make;
}

} // namespace

std::unique_ptr<SoundOutput> makeSoundOutput() {
    auto* make = soundModuleFunction<MakeSoundOutput>(kMakeSoundOutput);
    return std::unique_ptr<SoundOutput>(make ? make() : nullptr);
}

std::unique_ptr<SoundEffect> makeSoundEffect(const QUrl& wave, double volume) {
    auto* make = soundModuleFunction<MakeSoundEffect>(kMakeSoundEffect);
    return std::unique_ptr<SoundEffect>(make ? make(wave, volume) : nullptr);
}

} // namespace brevola
