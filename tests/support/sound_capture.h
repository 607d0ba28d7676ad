#pragma once

#include <QByteArray>
#include <QProcess>

namespace brevola::test {

// Records what a PrivateSoundServer's null sink plays (its monitor source) as 16-bit mono
// samples at 16 kHz, from construction until stop().
class SoundCapture {
public:
    static constexpr int kRate = 16000;

    SoundCapture();
    ~SoundCapture();

    bool isRunning() const { return recorder_.state() == QProcess::Running; }
    // Ends the recording and returns the samples.
    QByteArray stop();

    // How long the samples are audible: the total of the 10 ms windows that hold a sample
    // louder than about -40 dBFS.
    static double audibleSeconds(const QByteArray& samples);

private:
    QProcess recorder_;
};

} // namespace brevola::test
