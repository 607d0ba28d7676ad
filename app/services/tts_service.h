#pragma once

#include "core/app_paths.h"
#include "core/sound_output.h"
#include "models/voice.h"
#include "services/flash/speech_player.h"
#include "services/network/api_server.h"
#include "services/network/network_on_demand.h"
#include "services/speech/audio_cache_index.h"

#include <QCoroTask>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace brevola {

class Clock;
class SystemVoicePlayer;

// Speaks flashed affirmations. The API server turns text into speech once per affirmation
// and voice; the audio is kept as a file in the cache folder, listed in its index.json, and
// played from there ever after. Failures are logged and never reach the caller: speech that
// cannot be had is simply not heard. Announces changed() when the voice, volume or busy
// state changes.
class TTSService : public QObject, public SpeechPlayer {
    Q_OBJECT

public:
    static inline const QString kSpeechPath = QStringLiteral("/api/v1/tts/generate");

    struct Dependencies {
        ApiServer server;
        const Clock& clock;
        // The folder the cache folder "tts_cache" goes in; may throw when there is none.
        std::function<QString()> supportFolder = &AppPaths::supportDir;
    };

    // Sets up the cache folder and reads its index.
    TTSService(QString deviceToken, Dependencies dependencies, QObject* parent = nullptr);
    ~TTSService() override;

    // Plays the affirmation's audio in the current voice, making it first when it is not
    // cached. Ends once playback has started or been given up.
    QCoro::Task<void> playAffirmation(QString affirmationId, QString text) override;
    // The path of the audio in the current voice (as it was when called), made on the
    // server unless cached; none when it cannot be had.
    QCoro::Task<std::optional<QString>> generateAudio(QString affirmationId, QString text);
    // The cached file for the voice (the current one unless given), if it still exists.
    std::optional<QString> getCachedAudioPath(const QString& affirmationId,
                                              std::optional<TTSVoice> voice = std::nullopt) const;

    // Speaks for the system voice; without it that voice stays silent.
    void setSystemVoice(SystemVoicePlayer* player) { systemVoice_ = player; }
    // Audio already made in other voices is kept.
    void setVoice(TTSVoice voice);
    // Kept within 0.0 to 1.0 and applied to the player at once; not-a-number is ignored.
    void setVolume(double volume);
    // Whether speech plays is the caller's decision; this only announces the change.
    void setEnabled(bool enabled);
    // Deletes the files of the cache folder (the index too) and forgets every entry.
    void clearCache();

    TTSVoice currentVoice() const { return currentVoice_; }
    double volume() const { return volume_; }
    bool isGenerating() const { return isGenerating_; }
    // None when no folder could be set up.
    const std::optional<QString>& cacheFolder() const { return cacheFolder_; }
    // None until something has been played.
    const SoundOutput* soundOutput() const { return output_.get(); }

signals:
    void changed();
    // A file of the cache has been handed to the sound output.
    void playing(const QString& path);

private:
    void initCacheDir(const std::function<QString()>& supportFolder);
    void loadCachedAudioIndex();
    // Both throw std::exception when the file cannot be written.
    void saveCachedAudioIndex();
    QString storeAudio(const QString& affirmationId, TTSVoice voice, const QByteArray& audio);
    // The audio bytes; throws std::exception with the reason when there are none.
    QCoro::Task<QByteArray> callTTSApi(QString text, TTSVoice voice);
    QString audioFilePath(const QString& affirmationId, TTSVoice voice) const;
    void setGenerating(bool generating);
    // Made on first use, so a session without speech never opens the sound system; none
    // without the sound module.
    SoundOutput* sound();

    QString deviceToken_;
    ApiServer server_;
    const Clock& clock_;
    TTSVoice currentVoice_ = TTSVoice::whisper;
    double volume_ = 0.5;
    bool isGenerating_ = false;
    std::optional<QString> cacheFolder_;
    AudioCacheIndex cache_;
    std::unique_ptr<SoundOutput> output_;
    SystemVoicePlayer* systemVoice_ = nullptr;
    // Last, so it goes first: a request it drops on the way out ends while every other
    // member is still there.
    NetworkOnDemand network_;
};

} // namespace brevola
