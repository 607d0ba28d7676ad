#include "startup_recovery.h"

#include "services/storage/database_backups.h"
#include "services/storage_service.h"

namespace brevola {

RecoveryOffer recoveryOfferFor(const std::exception& failure, const QString& databasePath) {
    if (dynamic_cast<const NewerDatabaseError*>(&failure) || databasePath.isEmpty())
        return {};
    return {.offered = true, .canRestore = !DatabaseBackups::list(databasePath).isEmpty()};
}

void applyRecovery(StartupErrorApp::Recovery recovery, const QString& databasePath,
                   const QDateTime& now) {
    switch (recovery) {
    case StartupErrorApp::Recovery::restoreLatestBackup:
        DatabaseBackups::restoreLatest(databasePath, now);
        return;
    case StartupErrorApp::Recovery::startEmpty:
        DatabaseBackups::moveAside(databasePath, now);
        return;
    }
}

} // namespace brevola
