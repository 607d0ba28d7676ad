#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace brevola::test {

// A PulseAudio server of this test alone, playing into a null sink, so speech engines have
// a sound device on machines without one. It becomes this process's sound server; make it
// before anything opens the sound system.
class PrivateSoundServer {
public:
    PrivateSoundServer();
    ~PrivateSoundServer();

    // One server for the whole test program: Qt Multimedia keeps its first connection to
    // a sound server for the life of the process, so a second server would go unheard.
    static PrivateSoundServer& shared();

    bool isRunning() const { return running_; }

private:
    QTemporaryDir dir_;
    QProcess daemon_;
    bool running_ = false;
};

} // namespace brevola::test
