#include "services/generation/api_key_store.h"

#include "core/logging.h"
#include "services/secrets/secret_store.h"

#include <QPointer>

namespace brevola {

ApiKeyStore::ApiKeyStore(SecretStore& store, QObject* parent) : QObject(parent), store_(store) {}

void ApiKeyStore::keepForSessionOnly() {
    if (keeping_ == Keeping::sessionOnly)
        return;
    keeping_ = Keeping::sessionOnly;
    qCWarning(lcSettings).noquote() << "[ApiKeyStore] No secret store is available; the model "
                                       "server's API key is kept only until Brevola quits.";
}

QCoro::Task<void> ApiKeyStore::load() {
    QPointer<ApiKeyStore> self(this);
    const SecretStore::Read read = co_await store_.read(kSecretName);
    if (!self)
        co_return;
    if (read.outcome == SecretStore::Outcome::unavailable)
        keepForSessionOnly();
    else
        key_ = read.secret;
    emit changed();
}

QCoro::Task<void> ApiKeyStore::setKey(QString key) {
    key_ = key.trimmed();
    QPointer<ApiKeyStore> self(this);
    SecretStore::Outcome outcome;
    if (key_.isEmpty())
        outcome = co_await store_.remove(kSecretName);
    else
        outcome = co_await store_.write(kSecretName, key_);
    if (!self)
        co_return;
    if (outcome == SecretStore::Outcome::unavailable)
        keepForSessionOnly();
    else
        keeping_ = Keeping::secretStore;
    emit changed();
}

} // namespace brevola
