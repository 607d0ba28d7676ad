#pragma once

#include "models/app_settings.h"
#include "models/generation_provider.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace brevola {

// Everything the settings table holds: the record and the values kept beside it.
struct StoredSettings {
    AppSettings settings;
    // The interface language; none follows the system.
    std::optional<QString> locale;
    QString personalContext;
    // Goal identifiers in the order the user chose them.
    QStringList selectedGoals;
    GenerationProvider generationProvider;
};

} // namespace brevola
