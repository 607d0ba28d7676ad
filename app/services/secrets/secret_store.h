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

// The desktop's store comes from the secrets module (QtKeychain and what it loads), opened
// by DesktopSecretStore on first use. The maker is told where to report why the store could
// not be used (in English, for the log); the caller owns what it makes.
inline constexpr char kSecretsModule[] = "libbrevola_secrets.so";
inline constexpr char kMakeSecretStore[] = "brevolaMakeSecretStore";
using ReportSecretStoreFailure = void(const QString& why);
using MakeSecretStore = SecretStore*(ReportSecretStoreFailure* reportFailure);

} // namespace brevola
