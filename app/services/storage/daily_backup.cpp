#include "services/storage/daily_backup.h"

#include "core/clock.h"
#include "core/logging.h"
#include "services/storage/database_backups.h"
#include "services/storage_service.h"

#include <algorithm>

namespace brevola {

DailyBackup::DailyBackup(StorageService& storage, const Clock& clock, Timers& timers)
    : storage_(storage), clock_(clock), timers_(timers) {}

void DailyBackup::start() {
    backUpAndWait();
}

void DailyBackup::backUpAndWait() {
    std::chrono::milliseconds wait = kRetryAfterFailure;
    try {
        if (storage_.backUpIfDue())
            qCInfo(lcStorage) << "[StorageService] made the daily backup of the database";
        const QDateTime now = clock_.now();
        // Reached through the wall clock, which may have moved meanwhile: whatever time the
        // timer fires at, the due test runs again then.
        wait = std::chrono::milliseconds(
            std::max<qint64>(0, now.msecsTo(DatabaseBackups::nextDue(storage_.path(), now))));
    } catch (const std::exception& failure) {
        // A missing backup is no reason to stop; it is tried again later.
        qCWarning(lcStorage) << "[StorageService] could not back up the database:"
                             << failure.what();
    }
    timer_ = timers_.start(wait, false, [this] { backUpAndWait(); });
}

} // namespace brevola
