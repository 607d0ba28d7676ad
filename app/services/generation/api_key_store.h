#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <optional>

namespace brevola {

class SecretStore;

// The API key of the user's own model server. It is kept in the desktop's secret store;
// when there is none, only in memory until the program ends, and keeping() says so, so
// the settings can tell the user. The key is never logged and never stored anywhere else.
class ApiKeyStore : public QObject {
    Q_OBJECT
public:
    enum class Keeping { secretStore, sessionOnly };

    static inline const QString kSecretName = QStringLiteral("model_server_api_key");

    explicit ApiKeyStore(SecretStore& store, QObject* parent = nullptr);

    // The key, read from the store on first use (which may ask the user to unlock it), so
    // a session that never uses a model server never touches the store. Empty when none.
    QCoro::Task<QString> key();
    // A blank key removes the stored one.
    QCoro::Task<void> setKey(QString key);

    Keeping keeping() const { return keeping_; }

signals:
    void changed();

private:
    void keepForSessionOnly();

    SecretStore& store_;
    std::optional<QString> key_;
    Keeping keeping_ = Keeping::secretStore;
};

} // namespace brevola
