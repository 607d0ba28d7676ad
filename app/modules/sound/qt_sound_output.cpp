/*
 * Plays either a file, through a media player and audio output made on first use, or raw samples,
 * through an audio sink that reads an in-memory buffer. Each listener report is playing or
 * stopped, with a failure text when something went wrong. Starting either kind of sound stops both
 * first, so only one plays at a time. The volume is kept in volume_ and applied to whichever
 * output exists, including ones made later.
 */
#include "modules/sound/qt_sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QMediaDevices>

namespace brevola {

QtSoundOutput::~QtSoundOutput() {
    // Cleared before stopping, so the stop's own state changes reach no listener while the object
    // is being destroyed.
    listener_ = nullptr;
    stop();
}

QMediaPlayer& QtSoundOutput::player() {
    if (!player_) {
        output_ = std::make_unique<QAudioOutput>();
        // The stored volume is applied as the output is made, so a file plays at the level set
        // before the first play.
        output_->setVolume(static_cast<float>(volume_));
        player_ = std::make_unique<QMediaPlayer>();
        player_->setAudioOutput(output_.get());
        // The player is the context of both connections, so they end with it; paused and other
        // states are not reported.
        QObject::connect(player_.get(), &QMediaPlayer::playbackStateChanged, player_.get(),
                         [this](QMediaPlayer::PlaybackState state) {
                             if (state == QMediaPlayer::PlayingState)
                                 tell(State::playing);
                             else if (state == QMediaPlayer::StoppedState)
                                 tell(State::stopped);
                         });
        // Every media error is reported as stopped, with the player's own error text.
        QObject::connect(
            player_.get(), &QMediaPlayer::errorOccurred, player_.get(),
            [this](QMediaPlayer::Error, const QString& text) { tell(State::stopped, text); });
    }
    return *player_;
}

void QtSoundOutput::playFile(const QString& path) {
    stopSamples();
    QMediaPlayer& media = player();
    media.stop();
    // Cleared first, so that a file rewritten under the same name is read afresh.
    media.setSource(QUrl());
    media.setSource(QUrl::fromLocalFile(path));
    media.play();
}

void QtSoundOutput::playSamples(QByteArray samples, int sampleRate, int channels) {
    // The player is only stopped here, never created, when no file has been played yet.
    if (player_)
        player_->stop();
    stopSamples();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    // With no output device, the listener hears stopped with a reason, and no sink or buffer is
    // made.
    if (device.isNull()) {
        tell(State::stopped, QStringLiteral("there is no sound device"));
        return;
    }
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(channels);
    // Signed 16-bit samples, so one second of sound takes sampleRate × channels × 2 bytes; for
    // example, 22050 Hz mono is 44100 bytes.
    format.setSampleFormat(QAudioFormat::Int16);
    samples_ = std::make_unique<QBuffer>();
    samples_->setData(samples);
    samples_->open(QIODevice::ReadOnly);
    // The sink is made after the buffer it reads, and the member order destroys it first.
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->setVolume(volume_);
    QObject::connect(sink_.get(), &QAudioSink::stateChanged, sink_.get(),
                     [this](QAudio::State state) { followSink(state); });
    sink_->start(samples_.get());
    // A start that fails at once is reported as stopped, with the sink's error number.
    if (sink_->error() != QAudio::NoError)
        tell(State::stopped,
             QStringLiteral("the sound device refused the sound, error %1").arg(sink_->error()));
}

// Maps the sink's states onto the listener. Idle means the buffer has run out, and stopping the
// sink then brings StoppedState, which carries the report.
void QtSoundOutput::followSink(QAudio::State state) {
    switch (state) {
    case QAudio::ActiveState:
        tell(State::playing);
        break;
    case QAudio::IdleState:
        // Everything has been played: the buffer holds the whole sound.
        sink_->stop();
        break;
    case QAudio::StoppedState:
        tell(State::stopped, sink_->error() == QAudio::NoError
                                 ? QString()
                                 : QStringLiteral("playing failed, error %1").arg(sink_->error()));
        break;
    case QAudio::SuspendedState:
        break;
    }
}

void QtSoundOutput::stopSamples() {
    if (sink_) {
        // Disconnected before stopping, so a deliberate stop does not report stopped through
        // followSink.
        sink_->disconnect();
        sink_->stop();
    }
    sink_.reset();
    samples_.reset();
}

void QtSoundOutput::stop() {
    if (player_)
        player_->stop();
    stopSamples();
}

void QtSoundOutput::setVolume(double volume) {
    // Kept even when no output exists yet, so a player or sink made later starts at this level.
    volume_ = volume;
    if (output_)
        output_->setVolume(static_cast<float>(volume));
    if (sink_)
        sink_->setVolume(volume);
}

void QtSoundOutput::setListener(std::function<void(State, QString)> listener) {
    listener_ = std::move(listener);
}

void QtSoundOutput::tell(State state, const QString& failure) {
    if (listener_)
        listener_(state, failure);
}

} // namespace brevola
