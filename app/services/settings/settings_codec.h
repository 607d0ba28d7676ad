#pragma once

#include "models/app_settings.h"
#include "services/settings/stored_settings.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace brevola {

// The keys of the settings table: one per field of the record, from its table, and those
// of the values kept beside it.
namespace SettingsKeys {
#define BREVOLA_SETTING_KEY(Type, name, initial, key, ...)                                         \
    inline const QString name = QStringLiteral(key);
BREVOLA_APP_SETTINGS(BREVOLA_SETTING_KEY)
#undef BREVOLA_SETTING_KEY
inline const QString personalContext = QStringLiteral("personal_context");
inline const QString selectedGoals = QStringLiteral("selected_goals");
inline const QString locale = QStringLiteral("locale");
inline const QString generationProvider = QStringLiteral("generation_provider");
inline const QString modelServerUrl = QStringLiteral("model_server_url");
inline const QString modelServerModel = QStringLiteral("model_server_model");
} // namespace SettingsKeys

// The texts the settings table stores, and how they are read back. Reading never fails:
// a missing or unreadable value gives that key's fallback, and a number outside its
// meaningful range is brought to the nearest end of it.
namespace SettingsCodec {

// The device token is taken as stored; the caller makes a new one when it is empty.
StoredSettings decode(const QMap<QString, QString>& table);
// Every key with the text that stores its value; decoding the texts gives the values back.
QMap<QString, QString> encode(const StoredSettings& stored);

// The changes with every number brought within its setting's range; none when a number is
// no usable number (NaN or infinite).
std::optional<AppSettingsChanges> limited(AppSettingsChanges changes);
// The keys of the fields the changes give, in the record's order.
QStringList changedKeys(const AppSettingsChanges& changes);

} // namespace SettingsCodec
} // namespace brevola
