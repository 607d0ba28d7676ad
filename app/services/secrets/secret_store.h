#pragma once

#include <QCoroTask>
#include <QString>

namespace brevola {

// The desktop's store for secrets (Secret Service, KWallet). Behind this interface so that
// tests and desktops without one take the same path.
class SecretStore {
public:
    enum class Outcome {
        done,
        // Reading found no secret under the name.
        notFound,
        // There is no store to use, or it refused.
        unavailable,
    };

    struct Read {
        Outcome outcome = Outcome::unavailable;
        QString secret;
    };

    virtual ~SecretStore() = default;
    virtual QCoro::Task<Read> read(QString name) = 0;
    virtual QCoro::Task<Outcome> write(QString name, QString secret) = 0;
    // Removing a secret that is not there is done.
    virtual QCoro::Task<Outcome> remove(QString name) = 0;
};

} // namespace brevola
