#pragma once

#include "core/sound_output.h"
#include "services/flash/speech_player.h"
#include "services/speech/desktop_voice.h"

#include <QLocale>
#include <QObject>

#include <memory>

namespace brevola {

struct SynthesisedSpeech;

// Speaks with the desktop's own voice: speech-dispatcher (through the speech module) where
// the system has it, else Flite, built in. Flite's speech is made in memory on a worker thread
// and then played from there; Qt 6.4's Flite engine pushes it into the sound server faster
// than it plays and gives up once the server's buffer is full, which silenced every text
// longer than about two and a half seconds. Nothing is sent anywhere and nothing is kept on
// disk, so this voice works offline.
class SystemVoicePlayer : public QObject, public SpeechPlayer {
    Q_OBJECT
public:
    explicit SystemVoicePlayer(QObject* parent = nullptr);
    ~SystemVoicePlayer() override;

    // Starts speaking the text and returns; a text still being spoken is cut off.
    QCoro::Task<void> playAffirmation(QString affirmationId, QString text) override;

    // Whether there is a voice to speak with; Flite always is.
    bool isAvailable() { return true; }
    // Kept within 0.0 to 1.0; used from the next text on.
    void setVolume(double volume);
    double volume() const { return volume_; }
    // speech-dispatcher speaks the interface language when it has it, else its default;
    // Flite knows only English.
    void setLanguage(const QLocale& language);

signals:
    void stateChanged(VoiceState state);

private:
    // speech-dispatcher, started on first use (it starts a daemon of its own); none when it
    // is not installed.
    DesktopVoice* dispatcher();
    void speakLanguage();
    void stopFlite();
    void playFlite(SynthesisedSpeech speech);
    void followFlite(SoundOutput::State state, const QString& failure);
    void follow(VoiceState state, const QString& failure);

    std::unique_ptr<DesktopVoice> dispatcher_;
    bool dispatcherChecked_ = false;
    // Made with Flite's first text.
    std::unique_ptr<SoundOutput> fliteOutput_;
    // Counts texts, so a text made after a newer one started is dropped.
    quint64 fliteTexts_ = 0;
    double volume_ = 0.5;
    QLocale::Language language_ = QLocale::AnyLanguage;
};

} // namespace brevola
