#include "l10n/app_localizations.h"

namespace brevola {

namespace {

#define BREVOLA_KEY_NAME(key) #key,
constexpr const char* kKeys[] = {BREVOLA_CATALOGUE_PLAIN_KEYS(BREVOLA_KEY_NAME)
                                     BREVOLA_CATALOGUE_NUMBER_KEYS(BREVOLA_KEY_NAME)
                                         BREVOLA_CATALOGUE_TEXT_KEYS(BREVOLA_KEY_NAME)};
#undef BREVOLA_KEY_NAME

} // namespace

std::span<const char* const> AppLocalizations::keys() {
    return kKeys;
}

QString AppLocalizations::text(const char* key) {
    return qtTrId(key);
}

} // namespace brevola
