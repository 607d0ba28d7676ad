/*
 * Carries out the recovery chosen on the start-up error page through DatabaseBackups and, for a
 * restore, builds the English sentence that says which backup came back. The time is formatted
 * with an English locale as day, month name, year, "at", then hours and minutes. A skipped count
 * of 1 adds the singular sentence, 3 adds "3 newer backups could not be used…", 0 adds nothing.
 * Exceptions from DatabaseBackups pass straight to the caller.
 */
#include "startup_recovery.h"

#include "services/storage/database_backups.h"

#include <QLocale>

namespace brevola {
namespace {

QString restoredMessage(const DatabaseBackups::Restored& restored) {
    // The error page is in English whatever the system's language.
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    QString message =
        QStringLiteral("Restored the backup made on %1.")
            .arg(english.toString(restored.madeAt, QStringLiteral("d MMMM yyyy 'at' HH:mm")));
    if (restored.skipped == 1)
        message += QStringLiteral(
            " A newer backup could not be used (it is damaged) and has been left as it was.");
    else if (restored.skipped > 1)
        message +=
            QStringLiteral(
                " %1 newer backups could not be used (they are damaged) and have been left as they "
                "were.")
                .arg(restored.skipped);
    return message;
}

} // namespace

std::optional<QString> applyRecovery(StartupErrorApp::Recovery recovery,
                                     const QString& databasePath, const QDateTime& now) {
    switch (recovery) {
    case StartupErrorApp::Recovery::restoreLatestBackup:
        return restoredMessage(DatabaseBackups::restoreLatest(databasePath, now));
    case StartupErrorApp::Recovery::startEmpty:
        DatabaseBackups::moveAside(databasePath, now);
        return std::nullopt;
    }
    // Reached only for a value outside the two listed choices.
    return std::nullopt;
}

} // namespace brevola
