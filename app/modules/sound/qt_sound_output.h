#pragma once

#include "core/sound_output.h"

#include <QAudioOutput>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaPlayer>

#include <memory>

namespace brevola {

// Files through a media player, samples through an audio sink; each made on first use.
class QtSoundOutput final : public SoundOutput {
public:
    ~QtSoundOutput() override;

    void playFile(const QString& path) override;
    void playSamples(QByteArray samples, int sampleRate, int channels) override;
    void stop() override;
    void setVolume(double volume) override;
    double volume() const override { return volume_; }
    void setListener(std::function<void(State state, QString failure)> listener) override;

private:
    QMediaPlayer& player();
    void stopSamples();
    void followSink(QAudio::State state);
    void tell(State state, const QString& failure = {});

    double volume_ = 1.0;
    std::function<void(State, QString)> listener_;
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
    // The buffer outlives the sink that reads it.
    std::unique_ptr<QBuffer> samples_;
    std::unique_ptr<QAudioSink> sink_;
};

} // namespace brevola
