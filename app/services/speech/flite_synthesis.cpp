#include "services/speech/flite_synthesis.h"

#include <mutex>

extern "C" {
#include <flite/flite.h>

cst_voice* register_cmu_us_slt(const char* voxdir);
}

namespace brevola {

std::optional<SynthesisedSpeech> synthesiseWithFlite(const QString& text) {
    static std::mutex oneAtATime;
    static cst_voice* voice = nullptr;
    const std::lock_guard lock(oneAtATime);
    if (!voice) {
        flite_init();
        voice = register_cmu_us_slt(nullptr);
        if (!voice)
            return std::nullopt;
    }
    cst_wave* wave = flite_text_to_wave(text.toUtf8().constData(), voice);
    if (!wave)
        return std::nullopt;
    SynthesisedSpeech speech;
    speech.format.setSampleRate(wave->sample_rate);
    speech.format.setChannelCount(wave->num_channels);
    speech.format.setSampleFormat(QAudioFormat::Int16);
    const qsizetype bytes =
        qsizetype(wave->num_samples) * wave->num_channels * qsizetype(sizeof(short));
    if (bytes > 0)
        speech.samples = QByteArray(reinterpret_cast<const char*>(wave->samples), bytes);
    delete_wave(wave);
    if (speech.samples.isEmpty())
        return std::nullopt;
    return speech;
}

} // namespace brevola
