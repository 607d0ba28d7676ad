#pragma once

#include <QString>

#include <exception>

namespace brevola {

// The ways forward the start-up error page offers when the data itself is the problem.
struct RecoveryOffer {
    // "Restore the latest backup" and "Start with a new, empty database" are shown.
    bool offered = false;
    // Whether a backup exists to restore.
    bool canRestore = false;
};

// Only when the data itself is damaged (a file SQLite cannot read, a row that cannot be
// read) are the two ways forward offered, and restoring only when a backup exists. A file
// of a newer release, a file this user may not change, or any other failure is left as it
// is: a way forward there would replace good data with older data.
RecoveryOffer recoveryOfferFor(const std::exception& failure, const QString& databasePath);

} // namespace brevola
