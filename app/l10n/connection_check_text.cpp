#include "l10n/connection_check_text.h"

#include "l10n/app_localizations.h"

namespace brevola {

QString connectionCheckText(ConnectionCheck check) {
    switch (check) {
    case ConnectionCheck::ok:
        return AppLocalizations::connectionOk();
    case ConnectionCheck::unusableAddress:
        return AppLocalizations::connectionUnusableAddress();
    case ConnectionCheck::notReachable:
        return AppLocalizations::connectionNotReachable();
    case ConnectionCheck::refused:
        return AppLocalizations::connectionRefused();
    case ConnectionCheck::timedOut:
        return AppLocalizations::connectionTimedOut();
    case ConnectionCheck::unauthorised:
        return AppLocalizations::connectionUnauthorised();
    case ConnectionCheck::notThatDialect:
        return AppLocalizations::connectionNotThatDialect();
    case ConnectionCheck::modelUnknown:
        return AppLocalizations::connectionModelUnknown();
    }
    return AppLocalizations::apiErrorUnknown();
}

} // namespace brevola
