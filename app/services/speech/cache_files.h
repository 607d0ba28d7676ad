#pragma once

#include "models/voice.h"

#include <QString>

namespace brevola {

// The speech cache's files. An affirmation's identifier comes from the database and may hold
// anything, so file names are made from a safe form of it, and a path from the index is used
// only when it names a plain file in the cache folder.
namespace CacheFiles {

// "<id>_<voice>.mp3" with every character of the identifier other than letters, digits,
// space and -._~ percent-encoded, so identifiers of our own keep their names; an identifier
// too long for a file name is replaced by its SHA-256.
QString fileName(const QString& affirmationId, TTSVoice voice);

// Whether the path names a regular file (not a pipe, device or folder) directly inside the
// folder, after following links. Looks at the file without opening it.
bool isCachedFile(const QString& folder, const QString& path);

} // namespace CacheFiles
} // namespace brevola
