#pragma once

#include "models/cached_audio.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

namespace brevola {

// The speech cache's entries by key, in the order the keys were first filed. It is the
// content of the cache folder's index.json.
class AudioCacheIndex {
public:
    // The entries of an index file. Reading stops quietly at the first damaged element;
    // the entries before it are kept.
    static AudioCacheIndex fromJson(const QByteArray& text);
    // A JSON array of the entries' maps, in order.
    QByteArray toJson() const;

    const CachedAudio* find(const QString& key) const;
    // Files the entry under its key; an entry already there is replaced in its place.
    void put(CachedAudio entry);
    void clear();

    const std::vector<CachedAudio>& entries() const { return entries_; }

private:
    std::vector<CachedAudio> entries_;
    QHash<QString, std::size_t> positions_;
};

} // namespace brevola
