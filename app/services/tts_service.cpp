/*
 * Turns affirmation text into speech through the API server, keeps each result as a file in a
 * cache folder listed by an index file, and plays it through a sound output made on first use.
 * playAffirmation looks in the cache and otherwise awaits generateAudio, which posts the text
 * through callTTSApi, writes the bytes with storeAudio and saves the index. Failures are logged
 * there and yield no path, so playAffirmation simply plays nothing. The system voice skips all of
 * this and goes to the system voice player. The cache folder is set only by the constructor; when
 * it cannot be made, lookups find nothing and every store throws inside generateAudio's catch.
 */
#include "services/tts_service.h"

#include "core/clock.h"
#include "core/logging.h"
#include "services/network/json_body.h"
#include "services/network/json_post.h"
#include "services/speech/cache_files.h"
#include "services/speech/system_voice_player.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>

#include <cmath>
#include <stdexcept>

namespace brevola {

namespace {

const QString kCacheFolderName = QStringLiteral("tts_cache");
const QString kIndexName = QStringLiteral("index.json");

// Written under a temporary name and renamed, so a crash leaves the old file or none,
// never half a file that would later play as noise.
void writeWhole(const QString& path, const QByteArray& bytes) {
    // A short write or a failed commit throws with the file's error text; the temporary file is
    // never renamed over the target then.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
}

// The message of a refused speech request: the server's "error" member when it has one.
QString failureMessage(int status, const QByteArray& body) {
    // When the body yields no object with a string "error", the fixed text is used: status 429
    // with {"error":"slow down"} gives "slow down (status 429)", a plain-text body gives "TTS
    // generation failed (status 429)".
    const std::optional<nlohmann::json> answer = tryReadJson(body);
    const QString message =
        answer && answer->is_object() && answer->contains("error") && (*answer)["error"].is_string()
            ? QString::fromStdString((*answer)["error"].get<std::string>())
            : QStringLiteral("TTS generation failed");
    return QStringLiteral("%1 (status %2)").arg(message).arg(status);
}

} // namespace

TTSService::TTSService(QString deviceToken, Dependencies dependencies, QObject* parent)
    : QObject(parent), deviceToken_(std::move(deviceToken)),
      server_(std::move(dependencies.server)), clock_(dependencies.clock) {
    // A failure here is logged and leaves the cache empty; construction itself never throws from
    // it.
    initCacheDir(dependencies.supportFolder);
}

TTSService::~TTSService() {
    // Only stops an output that was already made; sound() is not used here, so destruction never
    // opens the sound system.
    if (output_)
        output_->stop();
}

SoundOutput* TTSService::sound() {
    // makeSoundOutput may give none, and then each later call tries again.
    if (!output_)
        output_ = makeSoundOutput();
    return output_.get();
}

void TTSService::initCacheDir(const std::function<QString()>& supportFolder) {
    try {
        // supportFolder may throw, and a failed mkpath throws too; both land in the catch with
        // cacheFolder_ still empty.
        const QString folder = supportFolder() + QLatin1Char('/') + kCacheFolderName;
        if (!QDir().mkpath(folder))
            throw std::runtime_error("cannot create " + folder.toStdString());
        cacheFolder_ = folder;
    } catch (const std::exception& failure) {
        qCWarning(lcSpeech).noquote() << "[TTSService] No speech cache:" << failure.what();
        return;
    }
    // Reached only after cacheFolder_ is set, which loadCachedAudioIndex dereferences.
    loadCachedAudioIndex();
}

void TTSService::loadCachedAudioIndex() {
    QFile file(*cacheFolder_ + QLatin1Char('/') + kIndexName);
    if (!file.exists())
        return;
    // Opening a pipe put there in its place would wait for a writer for ever.
    if (!CacheFiles::isCachedFile(*cacheFolder_, file.fileName())) {
        qCWarning(lcSpeech).noquote() << "[TTSService] The speech cache index is not a plain file;"
                                      << "the cache starts empty.";
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcSpeech).noquote()
            << "[TTSService] Cannot read the speech cache index:" << file.errorString();
        return;
    }
    // The index read from disk replaces the empty in-memory one.
    cache_ = AudioCacheIndex::fromJson(file.readAll());
}

void TTSService::saveCachedAudioIndex() {
    // The whole index is rewritten each time; a failure throws to the caller, storeAudio.
    writeWhole(*cacheFolder_ + QLatin1Char('/') + kIndexName, cache_.toJson());
}

std::optional<QString> TTSService::getCachedAudioPath(const QString& affirmationId,
                                                      std::optional<TTSVoice> voice) const {
    // The key joins the id with the given voice or, when none is given, the voice current at the
    // call.
    const CachedAudio* entry =
        cache_.find(speechCacheKey(affirmationId, voice.value_or(currentVoice_)));
    // The index is a file anyone could edit: only a plain file of the cache folder is played.
    if (!entry || !cacheFolder_ || !CacheFiles::isCachedFile(*cacheFolder_, entry->filePath))
        return std::nullopt;
    return entry->filePath;
}

QCoro::Task<std::optional<QString>> TTSService::generateAudio(QString affirmationId, QString text) {
    // Captured before the first suspension, so a setVoice during the request still stores the
    // audio under the voice it was made in.
    const TTSVoice voice = currentVoice_;
    if (std::optional<QString> cached = getCachedAudioPath(affirmationId, voice))
        co_return cached;

    // The service may be destroyed while the request is pending; self then turns null and the
    // coroutine returns without touching members.
    QPointer<TTSService> self(this);
    // Set only for a real request; a cache hit returns above without announcing a busy state.
    setGenerating(true);
    std::optional<QString> path;
    try {
        const QByteArray audio = co_await callTTSApi(text, voice);
        if (!self)
            co_return std::nullopt;
        // storeAudio throws when there is no folder, when the path leaves it, or when a write
        // fails; the catch below logs it and path stays empty.
        path = storeAudio(affirmationId, voice, audio);
    } catch (const std::exception& failure) {
        qCWarning(lcSpeech).noquote() << "[TTSService] No speech for" << affirmationId << "in"
                                      << identifier(voice) << "-" << failure.what();
    }
    // Skipped when the service is gone, as setGenerating would write to freed members.
    if (self)
        setGenerating(false);
    co_return path;
}

QString TTSService::storeAudio(const QString& affirmationId, TTSVoice voice,
                               const QByteArray& audio) {
    if (!cacheFolder_)
        throw std::runtime_error("there is no speech cache folder");
    const QString path = audioFilePath(affirmationId, voice);
    // The built path's parent must be exactly the cache folder; any file name that would place it
    // elsewhere is refused before anything is written.
    if (QFileInfo(path).absolutePath() != QFileInfo(*cacheFolder_).absoluteFilePath())
        throw std::runtime_error("the audio file would land outside the speech cache folder");
    writeWhole(path, audio);
    cache_.put(CachedAudio{.affirmationId = affirmationId,
                           .voice = voice,
                           .filePath = path,
                           .createdAt = clock_.now(),
                           .durationMs = 0});
    saveCachedAudioIndex();
    return path;
}

QCoro::Task<QByteArray> TTSService::callTTSApi(QString text, TTSVoice voice) {
    // An unusable server throws with its own refusal text, which generateAudio logs.
    if (!server_.isUsable())
        throw std::runtime_error(server_.refusal().toStdString());
    // ordered_json keeps "text" before "voice" in the body.
    nlohmann::ordered_json body;
    body["text"] = text.toStdString();
    body["voice"] = identifier(voice).toStdString();
    const HttpOutcome outcome =
        co_await postJson(network_, server_.endpoint(kSpeechPath), deviceToken_,
                          QByteArray::fromStdString(body.dump()), std::nullopt);
    // No status means no HTTP answer at all; the failure text says why.
    if (!outcome.status)
        throw std::runtime_error(outcome.failure.toStdString());
    // Only 200 counts; any other code, 201 included, is turned into a failure message.
    if (*outcome.status != 200)
        throw std::runtime_error(failureMessage(*outcome.status, outcome.body).toStdString());
    // A 200 with an empty body still throws, so no empty audio file is cached.
    if (outcome.body.isEmpty())
        throw std::runtime_error("No audio data received");
    co_return outcome.body;
}

QCoro::Task<void> TTSService::playAffirmation(QString affirmationId, QString text) {
    // The system voice uses neither the cache nor the server, and stays silent when no player was
    // set.
    if (currentVoice_ == TTSVoice::system) {
        if (systemVoice_) {
            systemVoice_->setVolume(volume_);
            // A statement of its own: g++ 12 destroys temporaries of a co_await twice.
            QCoro::Task<void> speaking = systemVoice_->playAffirmation(affirmationId, text);
            co_await speaking;
        }
        co_return;
    }
    // Looked up in the voice current now; generateAudio reads the voice again itself.
    std::optional<QString> path = getCachedAudioPath(affirmationId);
    if (!path) {
        QPointer<TTSService> self(this);
        path = co_await generateAudio(affirmationId, text);
        // The service was destroyed during generation, so sound() and emit must not run.
        if (!self)
            co_return;
    }
    if (!path)
        co_return;
    SoundOutput* output = sound();
    // None when there is no sound module; nothing is played or announced.
    if (!output)
        co_return;
    output->setVolume(volume_);
    // One sound at a time: a new one replaces what is playing.
    output->playFile(*path);
    // Emitted once the file is handed over, not when playback ends.
    emit playing(*path);
}

void TTSService::setVoice(TTSVoice voice) {
    // changed() is emitted even when the voice is the same as before.
    currentVoice_ = voice;
    emit changed();
}

void TTSService::setVolume(double volume) {
    // std::clamp would pass not-a-number through, so it is dropped here; 1.4 becomes 1.0 and -0.2
    // becomes 0.0.
    if (std::isnan(volume))
        return;
    volume_ = std::clamp(volume, 0.0, 1.0);
    // No output is made just to set its volume; playAffirmation applies volume_ before each play.
    if (output_)
        output_->setVolume(volume_);
    emit changed();
}

// The argument is unused; only listeners of changed() see the call.
void TTSService::setEnabled(bool) {
    emit changed();
}

void TTSService::clearCache() {
    if (!cacheFolder_)
        return;
    // Takes the cache folder's files, hidden ones too, but not subfolders; index.json is among
    // them.
    const QFileInfoList files = QDir(*cacheFolder_).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : files) {
        if (!QFile::remove(file.filePath())) {
            qCWarning(lcSpeech).noquote()
                << "[TTSService] Cannot delete" << file.filePath() << "from the speech cache";
            // Stops at the first file that will not go; cache_ then keeps every entry, those of
            // deleted files included.
            return;
        }
    }
    // Only the memory is cleared; the index file was deleted above and is written again by the
    // next store.
    cache_.clear();
}

QString TTSService::audioFilePath(const QString& affirmationId, TTSVoice voice) const {
    // Dereferences cacheFolder_ unchecked; storeAudio, its only caller here, checks it first.
    return *cacheFolder_ + QLatin1Char('/') + CacheFiles::fileName(affirmationId, voice);
}

void TTSService::setGenerating(bool generating) {
    isGenerating_ = generating;
    emit changed();
}

} // namespace brevola
