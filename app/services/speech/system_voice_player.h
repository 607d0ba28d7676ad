#pragma once

#include "services/flash/speech_player.h"

#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QTextToSpeech>

#include <memory>

namespace brevola {

// Speaks with the desktop's own speech engine through Qt TextToSpeech: speech-dispatcher
// where the system has it, Flite otherwise. Nothing is sent anywhere and nothing is kept
// on disk, so this voice works offline.
class SystemVoicePlayer : public QObject, public SpeechPlayer {
    Q_OBJECT
public:
    // The engine to use among those installed; empty when there is none.
    static QString preferredEngine(const QStringList& available);

    explicit SystemVoicePlayer(QObject* parent = nullptr);
    ~SystemVoicePlayer() override;

    // Starts speaking the text and returns; a text still being spoken is cut off.
    QCoro::Task<void> playAffirmation(QString affirmationId, QString text) override;

    // Whether the system has a speech engine; the first call (or text) starts it.
    bool isAvailable() { return engine() != nullptr; }
    // Kept within 0.0 to 1.0; used from the next text on.
    void setVolume(double volume);
    double volume() const { return volume_; }
    // Speaks the interface language when the engine has it, else its own default.
    void setLanguage(const QLocale& language);

signals:
    void stateChanged(QTextToSpeech::State state);

private:
    // Started on first use: a session that never speaks with it never starts the engine
    // (speech-dispatcher, for one, starts a daemon of its own).
    QTextToSpeech* engine();
    void speakLanguage();

    std::unique_ptr<QTextToSpeech> engine_;
    bool noEngine_ = false;
    double volume_ = 0.5;
    QLocale::Language language_ = QLocale::AnyLanguage;
};

} // namespace brevola
