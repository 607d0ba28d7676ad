#pragma once

#include "models/app_settings_table.h"
#include "models/replace.h"
#include "models/settings_enums.h"
#include "models/time_of_day.h"
#include "models/voice.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <chrono>
#include <optional>

namespace brevola {

class Clock;

struct AppSettingsChanges;

// Everything the user can set, one field per row of BREVOLA_APP_SETTINGS. A record made
// without arguments holds what the settings service has before it loads; what a new user
// gets is the loader's business.
struct AppSettings {
#define BREVOLA_SETTING_FIELD(Type, name, initial, ...) Type name = initial;
    BREVOLA_APP_SETTINGS(BREVOLA_SETTING_FIELD)
#undef BREVOLA_SETTING_FIELD

    // Fields not given keep their value; only pausedUntil can be cleared.
    AppSettings copyWith(const AppSettingsChanges& changes) const;

    // Whether today's weekday (local time) is one of the active days.
    bool isActiveDay(const Clock& clock) const;
    // Whether the current minute lies within the active hours, both ends included; a
    // window whose end is before its start runs past midnight.
    bool isWithinActiveHours(const Clock& clock) const;
    // A timed pause that has run out counts as over; otherwise the active hours and days.
    bool shouldDisplayAffirmations(const Clock& clock) const;
    // The base minutes of the intensity give or take half of them, picked by the
    // millisecond clock, kept within 1 to 60 minutes.
    std::chrono::minutes getNextFlashInterval(const Clock& clock) const;

    bool operator==(const AppSettings&) const = default;
};

// One replacement per field, in the record's order. Every member has an initializer so
// designated initializers can name only the fields that change.
struct AppSettingsChanges {
#define BREVOLA_SETTING_CHANGE(Type, name, ...) ReplacementFor<Type> name{};
    BREVOLA_APP_SETTINGS(BREVOLA_SETTING_CHANGE)
#undef BREVOLA_SETTING_CHANGE
};

} // namespace brevola
