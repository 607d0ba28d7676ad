#pragma once

#include <QString>
#include <QUrl>

namespace brevola {

// The API server that generation and speech both use. Its address is a build setting that
// the environment variable BREVOLA_API_URL overrides, for tests and self-hosting. The
// device token travels with every request, so plain http is accepted only to this machine.
class ApiServer {
public:
    static constexpr char kOverrideVariable[] = "BREVOLA_API_URL";

    // The build's address, or the override when it is set and not empty.
    static ApiServer configured();
    // The server at this base address (scheme, host, optional port; a trailing "/" is
    // dropped). An address that is not allowed gives a server that refuses every request.
    static ApiServer at(const QString& baseUrl);

    // Why requests to this server are refused; empty when they are not.
    const QString& refusal() const { return refusal_; }
    bool isUsable() const { return refusal_.isEmpty(); }
    // The base address followed by the path, e.g. "/api/v1/tts/generate".
    QUrl endpoint(const QString& path) const;

private:
    QString baseUrl_;
    QString refusal_;
};

} // namespace brevola
