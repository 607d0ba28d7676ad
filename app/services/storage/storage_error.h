#pragma once

#include <stdexcept>
#include <string>

namespace brevola {

// A database failure: opening, a migration step or a query.
class StorageError : public std::runtime_error {
public:
    explicit StorageError(const std::string& what, int sqliteCode = 0)
        : std::runtime_error(what), sqliteCode_(sqliteCode) {}
    // SQLite's primary result code (SQLITE_BUSY, SQLITE_FULL, ...), or 0 when unknown.
    int sqliteCode() const { return sqliteCode_; }

private:
    int sqliteCode_;
};

} // namespace brevola
