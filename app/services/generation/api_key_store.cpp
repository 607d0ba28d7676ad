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

QCoro::Task<QString> ApiKeyStore::key() {
    // A copy: QCoro moves a returned lvalue, which would empty the kept key.
    if (key_)
        co_return QString(*key_);
    QPointer<ApiKeyStore> self(this);
    const SecretStore::Read read = co_await store_.read(kSecretName);
    if (!self)
        co_return read.secret;
    if (!key_) {
        if (read.outcome == SecretStore::Outcome::unavailable)
            keepForSessionOnly();
        key_ = read.secret;
        emit changed();
    }
    co_return QString(*key_);
}

QCoro::Task<void> ApiKeyStore::setKey(QString key) {
    const QString trimmed = key.trimmed();
    key_ = trimmed;
    QPointer<ApiKeyStore> self(this);
    SecretStore::Outcome outcome;
    if (trimmed.isEmpty())
        outcome = co_await store_.remove(kSecretName);
    else
        outcome = co_await store_.write(kSecretName, trimmed);
    if (!self)
        co_return;
    if (outcome == SecretStore::Outcome::unavailable)
        keepForSessionOnly();
    else
        keeping_ = Keeping::secretStore;
    emit changed();
}

} // namespace brevola
