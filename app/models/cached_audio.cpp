#include "models/cached_audio.h"

#include "models/iso_date_time.h"

#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace brevola {

namespace {

QString textMember(const nlohmann::json& map, const char* key) {
    return QString::fromStdString(map.at(key).get<std::string>());
}

// The fourth to sixth digits of the seconds' fraction: what a date-time keeps of them is
// only the millisecond.
int microsecondsPastTheMillisecond(const QString& text) {
    static const QRegularExpression fraction(
        QStringLiteral("T\\d\\d:\\d\\d:\\d\\d[.,]\\d{3}(\\d{1,3})"));
    const QRegularExpressionMatch match = fraction.match(text);
    return match.hasMatch() ? (match.captured(1) + QStringLiteral("00")).left(3).toInt() : 0;
}

} // namespace

nlohmann::ordered_json CachedAudio::toMap() const {
    nlohmann::ordered_json map;
    map["affirmation_id"] = affirmationId.toStdString();
    map["voice"] = identifier(voice).toStdString();
    map["file_path"] = filePath.toStdString();
    QString created = toLocalIso(createdAt);
    if (createdAtMicroseconds > 0)
        created += QStringLiteral("%1").arg(createdAtMicroseconds, 3, 10, QLatin1Char('0'));
    map["created_at"] = created.toStdString();
    map["duration_ms"] = durationMs;
    return map;
}

CachedAudio CachedAudio::fromMap(const nlohmann::json& map) {
    CachedAudio entry;
    entry.affirmationId = textMember(map, "affirmation_id");
    entry.voice = ttsVoiceFromId(textMember(map, "voice"));
    entry.filePath = textMember(map, "file_path");
    const QString created = textMember(map, "created_at");
    const std::optional<QDateTime> createdAt = parseIsoDateTime(created);
    if (!createdAt)
        throw std::runtime_error("created_at is not a date-time");
    entry.createdAt = *createdAt;
    entry.createdAtMicroseconds = microsecondsPastTheMillisecond(created);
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
