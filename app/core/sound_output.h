#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace brevola {

// Sound through the system's sound server, one sound at a time: a new one replaces what
// plays. Made by the sound module (kSoundModule), which brings Qt Multimedia, the sound
// server's library and its codecs with it; most sessions never play a sound.
class SoundOutput {
public:
    enum class State { playing, stopped };

    virtual ~SoundOutput() = default;

    // A sound file (mp3, wav), read afresh even when it was rewritten under the same name.
    virtual void playFile(const QString& path) = 0;
    // 16-bit signed samples, pulled as they play so that the sound server's buffer never
    // overflows. Without a sound device nothing plays and the listener hears why.
    virtual void playSamples(QByteArray samples, int sampleRate, int channels) = 0;
    virtual void stop() = 0;
    // 0.0 to 1.0; applied at once, to what plays too.
    virtual void setVolume(double volume) = 0;
    virtual double volume() const = 0;
    // Told when sound starts coming out and when it has stopped: played out, stopped or
    // failed, and then why (in English, for the log).
    virtual void setListener(std::function<void(State state, QString failure)> listener) = 0;
};

// A short sound, played over whatever else plays (the chime).
class SoundEffect {
public:
    virtual ~SoundEffect() = default;
    virtual void play() = 0;
    virtual QUrl source() const = 0;
};

inline constexpr char kSoundModule[] = "libbrevola_sound.so";
inline constexpr char kMakeSoundOutput[] = "brevolaMakeSoundOutput";
inline constexpr char kMakeSoundEffect[] = "brevolaMakeSoundEffect";
// The caller owns what they make.
using MakeSoundOutput = SoundOutput*();
using MakeSoundEffect = SoundEffect*(const QUrl& wave, double volume);

// Through the sound module, opened by the first; none when it cannot be opened, which is
// logged.
std::unique_ptr<SoundOutput> makeSoundOutput();
std::unique_ptr<SoundEffect> makeSoundEffect(const QUrl& wave, double volume);

} // namespace brevola
