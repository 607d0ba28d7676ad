#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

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

    // Reads the stored key, if any.
    QCoro::Task<void> load();
    // A blank key removes the stored one.
    QCoro::Task<void> setKey(QString key);

    const QString& key() const { return key_; }
    Keeping keeping() const { return keeping_; }

signals:
    void changed();

private:
    void keepForSessionOnly();

    SecretStore& store_;
    QString key_;
    Keeping keeping_ = Keeping::secretStore;
};

} // namespace brevola
