#include "modules/secrets/keychain_secret_store.h"

#include <type_traits>

// What the library looks up, by the name kMakeSecretStore, after opening this module.
extern "C" __attribute__((visibility("default"))) brevola::SecretStore*
brevolaMakeSecretStore(brevola::ReportSecretStoreFailure* reportFailure) {
    return new brevola::KeychainSecretStore(reportFailure);
}

static_assert(std::is_same_v<decltype(brevolaMakeSecretStore), brevola::MakeSecretStore>);
