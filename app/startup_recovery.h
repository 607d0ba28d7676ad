#pragma once

#include "startup_error_app.h"

#include <QDateTime>
#include <QString>

#include <exception>

namespace brevola {

// What the error page may offer after a start-up failure: the two ways forward, unless the
// file belongs to a newer release (which must stay untouched), and restoring only when a
// backup exists.
RecoveryOffer recoveryOfferFor(const std::exception& failure, const QString& databasePath);

// Carries out the user's choice on the closed database: the damaged file is moved aside
// under a dated name, then the latest backup is put in its place, or nothing is (the next
// start makes a new database). Throws std::exception with a reason the page can show.
void applyRecovery(StartupErrorApp::Recovery recovery, const QString& databasePath,
                   const QDateTime& now);

} // namespace brevola
