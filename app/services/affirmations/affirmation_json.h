#pragma once

#include "services/affirmations/affirmation_import.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace brevola {

class Affirmation;

// A JSON import that does not have the export file's shape.
class JsonImportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The JSON export file: {"version": 1, "exported_at": ..., "affirmations": [...]}, two
// spaces per level, members in that order.
namespace AffirmationJson {

// Deeper nesting than this is refused: no export comes near it, and the limit keeps a
// hostile file from exhausting the stack.
constexpr int kMaxDepth = 256;

// One element of "affirmations" as an import reads it.
struct Entry {
    // None when the element is not an object with a string "content".
    std::optional<QString> content;
    std::optional<QString> category;
    bool isActive = true;
    // Why the element cannot be imported. An element with content but a bad category or
    // is_active fails the import only when it is not skipped as a duplicate first.
    std::optional<std::string> problem;
};

QString exportList(const QList<Affirmation>& affirmations, const QDateTime& exportedAt);

// The elements of the "affirmations" array, in file order. Throws JsonImportError when the
// text is not JSON, nests deeper than kMaxDepth, or has no such array in an object at its
// root; problems of single elements are left in their entries.
std::vector<Entry> readEntries(const QString& text);

// The same for a file, read and parsed a chunk at a time: each element is handed over as
// soon as it is read, in batches of batchSize, and only the element being read is held.
// An element whose content is longer than Affirmation::kMaxLength is skipped and counted.
// Throws ImportFileError when the file cannot be read and JsonImportError as readEntries
// does; elements read before a fault in the file have been handed over.
AffirmationImport::Tally streamEntries(const QString& path, std::size_t batchSize,
                                       const AffirmationImport::TakeBatch<Entry>& take,
                                       const AffirmationImport::ReadProgress& progress);

} // namespace AffirmationJson
} // namespace brevola
