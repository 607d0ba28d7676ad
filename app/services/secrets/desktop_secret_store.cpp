#include "services/secrets/desktop_secret_store.h"

#include "core/logging.h"
#include "core/own_module.h"

namespace brevola {
namespace {

void logFailure(const QString& why) {
    qCInfo(lcSettings).noquote() << "[DesktopSecretStore] The secret store is not usable:" << why;
}

} // namespace

DesktopSecretStore::DesktopSecretStore() = default;
DesktopSecretStore::~DesktopSecretStore() = default;

SecretStore* DesktopSecretStore::store() {
    if (opened_)
        return store_.get();
    opened_ = true;
    QString failure;
    if (auto* make = ownModuleFunction<MakeSecretStore>(kSecretsModule, kMakeSecretStore, failure))
        store_.reset(make(&logFailure));
    else
        qCWarning(lcSettings).noquote()
            << "[DesktopSecretStore] The secrets module could not be opened:" << failure;
    return store_.get();
}

QCoro::Task<SecretStore::Read> DesktopSecretStore::read(QString name) {
    if (SecretStore* desktop = store())
        co_return co_await desktop->read(std::move(name));
    co_return Read{};
}

QCoro::Task<SecretStore::Outcome> DesktopSecretStore::write(QString name, QString secret) {
    if (SecretStore* desktop = store())
        co_return co_await desktop->write(std::move(name), std::move(secret));
    co_return Outcome::unavailable;
}

QCoro::Task<SecretStore::Outcome> DesktopSecretStore::remove(QString name) {
    if (SecretStore* desktop = store())
        co_return co_await desktop->remove(std::move(name));
    co_return Outcome::unavailable;
}

} // namespace brevola
