#pragma once

#include <QString>

#include <string>

namespace brevola {

// Looks at a database file before it is used, without changing it or anything beside it.
namespace DatabaseInspection {

struct Finding {
    // SQLite's quick check found the structure sound.
    bool intact = false;
    int userVersion = 0;
    // SQLite's own words when it is not intact.
    std::string detail;
};

// A file no connection has open, such as a backup: read only and without locks, so that no
// journal, -wal or -shm file appears beside it.
Finding inspectClosedFile(const QString& path);

// A database that may be damaged, together with its write-ahead log or rollback journal, on
// a private copy: opening the file itself would let SQLite merge the log into it (or roll
// the journal back) and delete it before anyone chose what to do with a damaged file.
// Throws InaccessibleDatabaseError when the files cannot be read, StorageError when the
// copy cannot be made.
Finding inspectCopyOf(const QString& path);

} // namespace DatabaseInspection
} // namespace brevola
