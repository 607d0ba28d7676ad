#pragma once

#include "services/secrets/secret_store.h"

#include <memory>

namespace brevola {

// The desktop's store for secrets, through the secrets module, opened on first use: most
// sessions never keep a key, so QtKeychain stays out of them. Without the module the store
// is unavailable, which is logged once.
class DesktopSecretStore final : public SecretStore {
public:
    DesktopSecretStore();
    ~DesktopSecretStore() override;

    QCoro::Task<Read> read(QString name) override;
    QCoro::Task<Outcome> write(QString name, QString secret) override;
    QCoro::Task<Outcome> remove(QString name) override;

private:
    // The module's store; none when the module cannot be opened.
    SecretStore* store();

    std::unique_ptr<SecretStore> store_;
    bool opened_ = false;
};

} // namespace brevola
