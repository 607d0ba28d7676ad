#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace brevola {

// A spoken text as raw 16-bit samples, ready for a sound output.
struct SynthesisedSpeech {
    int sampleRate = 0;
    int channels = 0;
    QByteArray samples;
};

// Speaks the text with Flite's US English voice into memory. Safe to call from any thread;
// calls are taken one at a time, since a Flite voice is not shareable. None when Flite
// made no sound of it.
std::optional<SynthesisedSpeech> synthesiseWithFlite(const QString& text);

} // namespace brevola
