#include "services/storage/recovery_offer.h"

#include "models/affirmation.h"
#include "services/storage/database_backups.h"
#include "services/storage_service.h"

#include <sqlite3.h>

namespace brevola {
namespace {

bool dataIsDamaged(const std::exception& failure) {
    if (dynamic_cast<const DamagedDatabaseError*>(&failure) ||
        dynamic_cast<const RecordReadError*>(&failure))
        return true;
    if (dynamic_cast<const DatabaseFileError*>(&failure))
        return false;
    // A query that met a damaged page after the file had opened.
    const auto* storage = dynamic_cast<const StorageError*>(&failure);
    return storage &&
           (storage->sqliteCode() == SQLITE_CORRUPT || storage->sqliteCode() == SQLITE_NOTADB);
}

} // namespace

RecoveryOffer recoveryOfferFor(const std::exception& failure, const QString& databasePath) {
    if (databasePath.isEmpty() || !dataIsDamaged(failure))
        return {};
    return {.offered = true, .canRestore = !DatabaseBackups::list(databasePath).isEmpty()};
}

} // namespace brevola
