#pragma once

#include "services/affirmations/affirmation_import.h"
#include "services/affirmations/affirmation_json.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <vector>

namespace brevola {

// An import file, read and parsed: JSON elements for a json file, entries otherwise.
struct ImportFileContents {
    ImportFormat format = ImportFormat::plainText;
    std::vector<AffirmationJson::Entry> jsonEntries;
    std::vector<ImportedAffirmation> entries;
};

namespace AffirmationImport {

// Reads and parses the file on a worker thread, so a large file never freezes the window.
// Progress is reported on the context's thread while the context lives. Throws what
// readText, parseEntries and AffirmationJson::readEntries throw.
QCoro::Task<ImportFileContents> readFile(QString path, QObject* context, ReadProgress progress);

} // namespace AffirmationImport
} // namespace brevola
