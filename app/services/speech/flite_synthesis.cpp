#include "services/speech/flite_synthesis.h"

#include "core/logging.h"

#include <dlfcn.h>

#include <mutex>

extern "C" {
#include <flite/flite.h>
}

namespace brevola {
namespace {

// Flite is opened on the first text it speaks rather than linked: its voice carries some
// 1.5 MB of tables that every start would otherwise map and relocate, in a program where
// most sessions never hear the system voice. Opening the voice opens Flite with it.
constexpr const char* kVoiceLibrary = "libflite_cmu_us_slt.so.1";

struct Flite {
    decltype(&flite_init) init = nullptr;
    cst_voice* (*registerVoice)(const char* voxdir) = nullptr;
    decltype(&flite_text_to_wave) textToWave = nullptr;
    decltype(&delete_wave) deleteWave = nullptr;
    cst_voice* voice = nullptr;
};

template <typename Function> bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Kept open for the rest of the process once loaded; none when Flite is not installed.
Flite* openFlite() {
    static Flite flite;
    static bool tried = false;
    if (tried)
        return flite.voice ? &flite : nullptr;
    tried = true;
    void* library = dlopen(kVoiceLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        qCWarning(lcSpeech).noquote()
            << "[SystemVoicePlayer] Flite could not be opened:" << dlerror();
        return nullptr;
    }
    if (!resolve(library, "flite_init", flite.init) ||
        !resolve(library, "register_cmu_us_slt", flite.registerVoice) ||
        !resolve(library, "flite_text_to_wave", flite.textToWave) ||
        !resolve(library, "delete_wave", flite.deleteWave)) {
        qCWarning(lcSpeech).noquote() << "[SystemVoicePlayer] Flite lacks a function:" << dlerror();
        return nullptr;
    }
    flite.init();
    flite.voice = flite.registerVoice(nullptr);
    return flite.voice ? &flite : nullptr;
}

} // namespace

std::optional<SynthesisedSpeech> synthesiseWithFlite(const QString& text) {
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);
    Flite* flite = openFlite();
    if (!flite)
        return std::nullopt;
    cst_wave* wave = flite->textToWave(text.toUtf8().constData(), flite->voice);
    if (!wave)
        return std::nullopt;
    SynthesisedSpeech speech;
    speech.sampleRate = wave->sample_rate;
    speech.channels = wave->num_channels;
    const qsizetype bytes =
        qsizetype(wave->num_samples) * wave->num_channels * qsizetype(sizeof(short));
    if (bytes > 0)
        speech.samples = QByteArray(reinterpret_cast<const char*>(wave->samples), bytes);
    flite->deleteWave(wave);
    if (speech.samples.isEmpty())
        return std::nullopt;
    return speech;
}

} // namespace brevola
