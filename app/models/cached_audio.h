#pragma once

#include "models/voice.h"

#include <QDateTime>
#include <QString>

#include <nlohmann/json_fwd.hpp>

namespace brevola {

// One generated audio file of the speech cache, as its index lists it.
struct CachedAudio {
    // The affirmation's identifier, or a test sample's.
    QString affirmationId;
    TTSVoice voice = TTSVoice::whisper;
    QString filePath;
    QDateTime createdAt;
    // The microseconds past createdAt's millisecond (0 to 999), kept as the index had them.
    int createdAtMicroseconds = 0;
    // Written as 0 and kept when read; nothing uses it.
    qint64 durationMs = 0;

    // affirmation_id, voice, file_path, created_at, duration_ms, in this order.
    nlohmann::ordered_json toMap() const;
    // Throws std::exception when a member is missing or of the wrong type, or the date
    // cannot be read. An unknown voice identifier reads as whisper.
    static CachedAudio fromMap(const nlohmann::json& map);

    // The key the cache files it under: "a1_calm".
    QString cacheKey() const;

    friend bool operator==(const CachedAudio&, const CachedAudio&) = default;
};

// The cache key of an affirmation's audio in a voice.
QString speechCacheKey(const QString& affirmationId, TTSVoice voice);

} // namespace brevola
