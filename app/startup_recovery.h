#pragma once

#include "startup_error_app.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace brevola {

// Carries out the user's choice on the closed database: the damaged file is moved aside
// under a dated name, then the last intact backup is put in its place, or nothing is (the
// next start makes a new database). Returns what to tell the user about a restore (which
// backup it was); none after starting empty. Throws std::exception with a reason the page
// can show.
std::optional<QString> applyRecovery(StartupErrorApp::Recovery recovery,
                                     const QString& databasePath, const QDateTime& now);

} // namespace brevola
