#include "models/cached_audio.h"

#include "models/iso_date_time.h"

#include <stdexcept>

namespace brevola {

namespace {

QString textMember(const nlohmann::json& map, const char* key) {
    return QString::fromStdString(map.at(key).get<std::string>());
}

} // namespace

nlohmann::ordered_json CachedAudio::toMap() const {
    nlohmann::ordered_json map;
    map["affirmation_id"] = affirmationId.toStdString();
    map["voice"] = identifier(voice).toStdString();
    map["file_path"] = filePath.toStdString();
    map["created_at"] = toLocalIso(createdAt).toStdString();
    map["duration_ms"] = durationMs;
    return map;
}

CachedAudio CachedAudio::fromMap(const nlohmann::json& map) {
    CachedAudio entry;
    entry.affirmationId = textMember(map, "affirmation_id");
    entry.voice = ttsVoiceFromId(textMember(map, "voice"));
    entry.filePath = textMember(map, "file_path");
    const std::optional<QDateTime> createdAt = parseIsoDateTime(textMember(map, "created_at"));
    if (!createdAt)
        throw std::runtime_error("created_at is not a date-time");
    entry.createdAt = *createdAt;
    const nlohmann::json& duration = map.at("duration_ms");
    if (!duration.is_number_integer())
        throw std::runtime_error("duration_ms is not a whole number");
    entry.durationMs = duration.get<qint64>();
    return entry;
}

QString CachedAudio::cacheKey() const {
    return speechCacheKey(affirmationId, voice);
}

QString speechCacheKey(const QString& affirmationId, TTSVoice voice) {
    return affirmationId + QLatin1Char('_') + identifier(voice);
}

} // namespace brevola
