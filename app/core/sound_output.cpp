#include "core/sound_output.h"

#include "core/logging.h"
#include "core/own_module.h"

namespace brevola {
namespace {

// Looked up once: without the module, every sound after the first stays silent unlogged.
template <typename Make> Make* soundModuleFunction(const char* name) {
    static Make* const make = [name] {
        QString failure;
        auto* found = ownModuleFunction<Make>(kSoundModule, name, failure);
        if (!found)
            qCWarning(lcSpeech).noquote()
                << "[Sound] The sound module could not be opened, so nothing is heard:" << failure;
        return found;
    }();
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
