/*
 * Converts the whole settings record between the stored key-to-text table and its in-memory form,
 * and checks changes before they are applied. Per-field work is generated from the
 * BREVOLA_APP_SETTINGS rows: each row expands to one read, write, range check or key test using
 * that row's codec, fallback and range. The values kept beside the record are handled by hand
 * after the rows. Decoding the texts that encode produces gives the same values back.
 */
#include "services/settings/settings_codec.h"

#include "services/settings/setting_codecs.h"

#include <type_traits>

namespace brevola::SettingsCodec {
namespace {

// None when the key is missing or its text says nothing usable. A missing key is told from
// an empty text: the empty list of active days is a choice, a missing one is not.
template <typename Codec, typename Range>
std::optional<typename Codec::Value> read(const QMap<QString, QString>& table, const QString& key,
                                          const Range& range) {
    // constFind tells a missing key from one stored as empty text, which value() would not.
    const auto stored = table.constFind(key);
    if (stored == table.constEnd())
        return std::nullopt;
    const std::optional<typename Codec::Value> value = Codec::read(*stored);
    // Ranged numbers are clamped; a floating value that is NaN or infinite becomes none, so the
    // row's fallback applies.
    return value ? limit(*value, range) : std::nullopt;
}

// An absent change passes untouched; a given number is clamped, and only a NaN or infinite one
// fails the whole set of changes.
template <typename T, typename Range>
bool limitChange(std::optional<T>& change, const Range& range) {
    if (!change)
        return true;
    change = limit(*change, range);
    return change.has_value();
}

// Only numbers have a range, and no optional field is a number.
template <typename T> bool limitChange(Replace<T>&, AnyValue) {
    return true;
}

} // namespace

StoredSettings decode(const QMap<QString, QString>& table) {
    StoredSettings stored;
    AppSettings& s = stored.settings;
// Each row assigns its field the decoded value, or the row's fallback when the key is missing or
// unreadable.
#define BREVOLA_DECODE_SETTING(Type, name, initial, key, Codec, fallback, range)                   \
    s.name = read<Codec>(table, SettingsKeys::name, range).value_or(fallback);
    BREVOLA_APP_SETTINGS(BREVOLA_DECODE_SETTING)
#undef BREVOLA_DECODE_SETTING
    // A pause end only means something while paused.
    if (!s.isPaused)
        s.pausedUntil = std::nullopt;

    // A missing key reads as empty text, so a missing and an empty locale both leave it as none,
    // following the system.
    const QString locale = table.value(SettingsKeys::locale);
    if (!locale.isEmpty())
        stored.locale = locale;
    stored.personalContext = table.value(SettingsKeys::personalContext);
    // Dereferenced without a check because GoalList::read always gives a list.
    stored.selectedGoals = *GoalList::read(table.value(SettingsKeys::selectedGoals));
    stored.generationProvider = {
        generationProviderFromId(table.value(SettingsKeys::generationProvider)),
        table.value(SettingsKeys::modelServerUrl), table.value(SettingsKeys::modelServerModel)};
    return stored;
}

QMap<QString, QString> encode(const StoredSettings& stored) {
    QMap<QString, QString> texts;
// The static_assert stops the build when a row's codec stores another type than its field, so no
// write converts a value on the way.
#define BREVOLA_ENCODE_SETTING(Type, name, initial, key, Codec, ...)                               \
    static_assert(std::is_same_v<Codec::Value, Type>,                                              \
                  "the codec of " #name " stores another type");                                   \
    texts.insert(SettingsKeys::name, Codec::write(stored.settings.name));
    // Every row's key is written, so decoding the result finds no row's key missing.
    BREVOLA_APP_SETTINGS(BREVOLA_ENCODE_SETTING)
#undef BREVOLA_ENCODE_SETTING

    texts.insert(SettingsKeys::locale, stored.locale.value_or(QString()));
    texts.insert(SettingsKeys::personalContext, stored.personalContext);
    texts.insert(SettingsKeys::selectedGoals, GoalList::write(stored.selectedGoals));
    // The provider kind is stored by its identifier and read back by generationProviderFromId in
    // decode.
    texts.insert(SettingsKeys::generationProvider, identifier(stored.generationProvider.kind));
    texts.insert(SettingsKeys::modelServerUrl, stored.generationProvider.baseUrl);
    texts.insert(SettingsKeys::modelServerModel, stored.generationProvider.model);
    return texts;
}

std::optional<AppSettingsChanges> limited(AppSettingsChanges changes) {
// The first change holding NaN or infinity ends the expansion with none, so no part of that set of
// changes is applied.
#define BREVOLA_LIMIT_SETTING(Type, name, initial, key, Codec, fallback, range)                    \
    if (!limitChange(changes.name, range))                                                         \
        return std::nullopt;
    BREVOLA_APP_SETTINGS(BREVOLA_LIMIT_SETTING)
#undef BREVOLA_LIMIT_SETTING
    return changes;
}

QStringList changedKeys(const AppSettingsChanges& changes) {
    QStringList keys;
// Fields are visited in row order, so the keys follow the record's order.
#define BREVOLA_CHANGED_KEY(Type, name, ...)                                                       \
    if (isGiven(changes.name))                                                                     \
        keys.append(SettingsKeys::name);
    BREVOLA_APP_SETTINGS(BREVOLA_CHANGED_KEY)
#undef BREVOLA_CHANGED_KEY
    return keys;
}

} // namespace brevola::SettingsCodec
