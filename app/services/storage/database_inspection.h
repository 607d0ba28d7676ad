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

// A database that may be damaged, together with its write-ahead log or rollback journal,
// without changing a byte of them or adding a file beside them: opening it the usual way
// would let SQLite merge the log into the file (or roll the journal back) and delete it
// before anyone chose what to do with a damaged file. Read in place where SQLite can do so
// without writing, else on a private copy. Throws InaccessibleDatabaseError when the files
// cannot be read, StorageError when a needed copy cannot be made.
Finding inspectUntouched(const QString& path);

// The same on a private copy of the file and its journal files.
Finding inspectCopyOf(const QString& path);

} // namespace DatabaseInspection
} // namespace brevola
