#pragma once

#include "services/secrets/secret_store.h"

#include <QHash>

namespace brevola::test {

// A secret store in memory, for tests that need one that works.
class MemorySecretStore : public SecretStore {
public:
    QCoro::Task<Read> read(QString name) override {
        Read found;
        found.outcome = secrets.contains(name) ? Outcome::done : Outcome::notFound;
        found.secret = secrets.value(name);
        co_return found;
    }
    QCoro::Task<Outcome> write(QString name, QString secret) override {
        secrets.insert(name, secret);
        co_return Outcome::done;
    }
    QCoro::Task<Outcome> remove(QString name) override {
        secrets.remove(name);
        co_return Outcome::done;
    }

    QHash<QString, QString> secrets;
};

} // namespace brevola::test
