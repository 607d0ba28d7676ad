#pragma once

#include "services/secrets/secret_store.h"

namespace brevola {

// Secrets in the desktop's store through QtKeychain, under the service name "Brevola".
// QtKeychain's plain-file fallback stays off: without a store nothing is written.
class KeychainSecretStore final : public SecretStore {
public:
    // Told why the store could not be used, in English, for the log.
    explicit KeychainSecretStore(ReportSecretStoreFailure* reportFailure)
        : reportFailure_(reportFailure) {}

    QCoro::Task<Read> read(QString name) override;
    QCoro::Task<Outcome> write(QString name, QString secret) override;
    QCoro::Task<Outcome> remove(QString name) override;

private:
    ReportSecretStoreFailure* reportFailure_;
};

} // namespace brevola
