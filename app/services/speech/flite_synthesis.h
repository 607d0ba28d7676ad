#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>

#include <optional>

namespace brevola {

// A spoken text as raw samples, ready for an audio sink.
struct SynthesisedSpeech {
    QAudioFormat format;
    QByteArray samples;
};

// Speaks the text with Flite's US English voice into memory. Safe to call from any thread;
// calls are taken one at a time, since a Flite voice is not shareable. None when Flite
// made no sound of it.
std::optional<SynthesisedSpeech> synthesiseWithFlite(const QString& text);

} // namespace brevola
