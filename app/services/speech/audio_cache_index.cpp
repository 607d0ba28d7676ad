/*
 * Keeps the speech cache's entries in a vector for their order and a hash from cache key to vector
 * position for lookup, and reads and writes them as a JSON array. Every insertion goes through
 * put, so the hash and vector stay in step and each key appears once.
 */
#include "services/speech/audio_cache_index.h"

#include "services/network/json_body.h"

namespace brevola {

AudioCacheIndex AudioCacheIndex::fromJson(const QByteArray& text) {
    AudioCacheIndex index;
    const std::optional<nlohmann::json> document = tryReadJson(text);
    // Unreadable text, or a JSON value other than an array, gives an empty index.
    if (!document || !document->is_array())
        return index;
    try {
        for (const nlohmann::json& element : *document)
            index.put(CachedAudio::fromMap(element));
    } catch (const std::exception&) {
        // A damaged element ends the reading; what came before it stays usable.
    }
    return index;
}

QByteArray AudioCacheIndex::toJson() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const CachedAudio& entry : entries_)
        list.push_back(entry.toMap());
    return QByteArray::fromStdString(list.dump());
}

const CachedAudio* AudioCacheIndex::find(const QString& key) const {
    const auto position = positions_.constFind(key);
    // The pointer stays valid only until the next put that appends or the next clear, since
    // growing the vector may move its elements.
    return position == positions_.cend() ? nullptr : &entries_[*position];
}

void AudioCacheIndex::put(CachedAudio entry) {
    const QString key = entry.cacheKey();
    const auto position = positions_.constFind(key);
    if (position != positions_.cend()) {
        entries_[*position] = std::move(entry);
        return;
    }
    // The size before push_back is the position the new entry will occupy.
    positions_.insert(key, entries_.size());
    entries_.push_back(std::move(entry));
}

void AudioCacheIndex::clear() {
    entries_.clear();
    positions_.clear();
}

} // namespace brevola
