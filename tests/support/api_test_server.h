#pragma once

#include "services/network/api_server.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <nlohmann/json.hpp>

#include <chrono>

class QTcpSocket;

namespace brevola::test {

// The API server played for tests: real HTTP/1.1 on 127.0.0.1 at a port the system picks.
// Generation answers fifteen texts and speech answers a short real MP3 until a test
// scripts another reply for the path.
class ApiTestServer : public QObject {
    Q_OBJECT

public:
    static inline const QString kGeneratePath = QStringLiteral("/api/v1/generate-affirmations");
    static inline const QString kSpeechPath = QStringLiteral("/api/v1/tts/generate");

    struct Reply {
        int status = 200;
        QByteArray contentType = "application/json";
        QByteArray body;
        // The request is read and never answered; the connection stays open.
        bool silent = false;
        // How long the server takes before it answers.
        std::chrono::milliseconds delay{0};
        // The request is read and the connection reset without an answer.
        bool reset = false;
        // Header lines besides Content-Type and Content-Length, e.g. Location.
        QList<QPair<QByteArray, QByteArray>> headers{};

        static Reply json(int status, const nlohmann::json& body);
        static Reply html(int status);
        static Reply empty(int status);
        static Reply silence();
        static Reply connectionReset();
        // A redirect of the given status (307 keeps the method and body) to the address.
        static Reply redirect(int status, const QString& location);
        Reply after(std::chrono::milliseconds wait) const;
    };

    struct Request {
        QByteArray method;
        QString path;
        // Names in lower case.
        QHash<QByteArray, QByteArray> headers;
        QByteArray body;

        // The body as JSON, members in the order they were sent.
        nlohmann::ordered_json json() const;
    };

    // Throws std::runtime_error when no port can be had.
    ApiTestServer();
    ~ApiTestServer() override;

    // "http://127.0.0.1:<port>"
    QString baseUrl() const;
    ApiServer server() const { return ApiServer::at(baseUrl()); }

    // Every later request to the path gets this reply.
    void setReply(const QString& path, Reply reply);
    // The next request to the path gets this reply, before any set with setReply; several
    // are given in turn.
    void queueReply(const QString& path, Reply reply);
    QList<Request> requests() const { return requests_; }
    QList<Request> requestsTo(const QString& path) const;

    // An address where nothing listens, so connecting is refused at once.
    static QString refusedBaseUrl();
    // The MP3 that speech requests get by default.
    static QByteArray speechSample();
    // The fifteen texts that generation requests get by default.
    static QStringList generatedTexts();

signals:
    void requestReceived(const QString& path);

private:
    void serve(QTcpSocket* socket);
    // Handles every complete request in the socket's buffer.
    void answerBuffered(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Request& request);

    QTcpServer listener_;
    QHash<QString, Reply> replies_;
    QHash<QString, QList<Reply>> queued_;
    QHash<QTcpSocket*, QByteArray> buffers_;
    QList<Request> requests_;
};

} // namespace brevola::test
