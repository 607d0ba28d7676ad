#include "support/sound_capture.h"

#include <cstdlib>
#include <cstring>

namespace brevola::test {

SoundCapture::SoundCapture() {
    recorder_.start(QStringLiteral("parec"),
                    {QStringLiteral("--device=silent.monitor"), QStringLiteral("--format=s16le"),
                     QStringLiteral("--rate=%1").arg(kRate), QStringLiteral("--channels=1"),
                     QStringLiteral("--raw")});
    recorder_.waitForStarted(5000);
}

SoundCapture::~SoundCapture() {
    stop();
}

QByteArray SoundCapture::stop() {
    if (recorder_.state() != QProcess::NotRunning) {
        recorder_.terminate();
        recorder_.waitForFinished(5000);
    }
    return recorder_.readAllStandardOutput();
}

double SoundCapture::audibleSeconds(const QByteArray& samples) {
    constexpr qsizetype kWindow = kRate / 100;
    constexpr int kLoud = 330; // -40 dBFS of 32767
    const qsizetype count = samples.size() / qsizetype(sizeof(qint16));
    int loudWindows = 0;
    for (qsizetype start = 0; start + kWindow <= count; start += kWindow) {
        for (qsizetype i = start; i < start + kWindow; ++i) {
            qint16 sample = 0;
            std::memcpy(&sample, samples.constData() + i * qsizetype(sizeof(qint16)),
                        sizeof(sample));
            if (std::abs(int(sample)) > kLoud) {
                ++loudWindows;
                break;
            }
        }
    }
    return loudWindows / 100.0;
}

} // namespace brevola::test
