#pragma once

#include "services/affirmations/affirmation_import.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace brevola {

// The bytes of a file chosen for import, read a chunk at a time so a large file is never
// held whole.
class ImportFileBytes {
public:
    // Throws ImportFileError when the file cannot be opened, is no regular file (a folder,
    // pipe or device) or is larger than kMaxFileBytes. It is opened without waiting, so a
    // pipe cannot hang the import before it is refused.
    ImportFileBytes(const QString& path, AffirmationImport::ReadProgress progress);

    // The next chunk, empty at the end. Throws ImportFileError when reading fails or the
    // file grew past the limit while it was read.
    QByteArray next();

private:
    QString path_;
    QFile file_;
    qint64 size_ = 0;
    qint64 done_ = 0;
    AffirmationImport::ReadProgress progress_;
};

} // namespace brevola
