#include "support/api_test_server.h"

#include <QFile>
#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>

#include <stdexcept>

namespace brevola::test {

namespace {

constexpr QByteArrayView kHeaderEnd = "\r\n\r\n";

QByteArray reasonPhrase(int status) {
    static const QHash<int, QByteArray> phrases{
        {200, "OK"},
        {201, "Created"},
        {301, "Moved Permanently"},
        {302, "Found"},
        {303, "See Other"},
        {307, "Temporary Redirect"},
        {308, "Permanent Redirect"},
        {400, "Bad Request"},
        {401, "Unauthorized"},
        {403, "Forbidden"},
        {404, "Not Found"},
        {429, "Too Many Requests"},
        {500, "Internal Server Error"},
    };
    return phrases.value(status, "Status");
}

QByteArray toBytes(const nlohmann::json& value) {
    return QByteArray::fromStdString(value.dump());
}

// The head of a request: "POST /path HTTP/1.1" and its header lines.
ApiTestServer::Request parseHead(const QByteArray& head) {
    ApiTestServer::Request request;
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = QString::fromUtf8(requestLine.value(1));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
    }
    return request;
}

} // namespace

ApiTestServer::Reply ApiTestServer::Reply::json(int status, const nlohmann::json& body) {
    return Reply{.status = status, .body = toBytes(body)};
}

ApiTestServer::Reply ApiTestServer::Reply::html(int status) {
    return Reply{.status = status,
                 .contentType = "text/html",
                 .body = "<html><body><h1>Something broke</h1></body></html>"};
}

ApiTestServer::Reply ApiTestServer::Reply::empty(int status) {
    Reply reply;
    reply.status = status;
    return reply;
}

ApiTestServer::Reply ApiTestServer::Reply::silence() {
    Reply reply;
    reply.silent = true;
    return reply;
}

ApiTestServer::Reply ApiTestServer::Reply::connectionReset() {
    Reply reply;
    reply.reset = true;
    return reply;
}

ApiTestServer::Reply ApiTestServer::Reply::redirect(int status, const QString& location) {
    Reply reply = empty(status);
    reply.headers.append({"Location", location.toUtf8()});
    return reply;
}

ApiTestServer::Reply ApiTestServer::Reply::after(std::chrono::milliseconds wait) const {
    Reply later = *this;
    later.delay = wait;
    return later;
}

nlohmann::ordered_json ApiTestServer::Request::json() const {
    return nlohmann::ordered_json::parse(body.toStdString());
}

ApiTestServer::ApiTestServer() {
    if (!listener_.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("the test API server cannot listen: " +
                                 listener_.errorString().toStdString());
    connect(&listener_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = listener_.nextPendingConnection())
            serve(socket);
    });
    nlohmann::json texts = nlohmann::json::array();
    for (const QString& text : generatedTexts())
        texts.push_back(text.toStdString());
    replies_.insert(kGeneratePath,
                    Reply::json(200, {{"affirmations", texts}, {"remaining_requests_today", 9}}));
    replies_.insert(kSpeechPath,
                    Reply{.status = 200, .contentType = "audio/mpeg", .body = speechSample()});
}

ApiTestServer::~ApiTestServer() {
    // The sockets are children of the listener; stop them reporting into a half-gone server.
    for (QTcpSocket* socket : buffers_.keys())
        socket->disconnect(this);
}

QString ApiTestServer::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(listener_.serverPort());
}

void ApiTestServer::setReply(const QString& path, Reply reply) {
    replies_.insert(path, std::move(reply));
}

void ApiTestServer::queueReply(const QString& path, Reply reply) {
    queued_[path].append(std::move(reply));
}

QList<ApiTestServer::Request> ApiTestServer::requestsTo(const QString& path) const {
    QList<Request> matching;
    for (const Request& request : requests_)
        if (request.path == path)
            matching.append(request);
    return matching;
}

QString ApiTestServer::refusedBaseUrl() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("no free port for a refused address");
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

QByteArray ApiTestServer::speechSample() {
    QFile file(QStringLiteral(BREVOLA_TEST_SPEECH_SAMPLE));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the speech sample is missing: " BREVOLA_TEST_SPEECH_SAMPLE);
    return file.readAll();
}

QStringList ApiTestServer::generatedTexts() {
    QStringList texts;
    for (int i = 1; i <= 15; ++i)
        texts.append(QStringLiteral("I grow a little every day, step %1").arg(i));
    return texts;
}

void ApiTestServer::serve(QTcpSocket* socket) {
    buffers_.insert(socket, {});
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        buffers_[socket].append(socket->readAll());
        answerBuffered(socket);
    });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        buffers_.remove(socket);
        socket->deleteLater();
    });
}

void ApiTestServer::answerBuffered(QTcpSocket* socket) {
    QByteArray& buffer = buffers_[socket];
    while (true) {
        const qsizetype headEnd = buffer.indexOf(kHeaderEnd);
        if (headEnd < 0)
            return;
        Request request = parseHead(buffer.left(headEnd));
        const qsizetype bodyLength = request.headers.value("content-length", "0").toLongLong();
        const qsizetype bodyStart = headEnd + kHeaderEnd.size();
        if (buffer.size() < bodyStart + bodyLength)
            return;
        request.body = buffer.mid(bodyStart, bodyLength);
        buffer.remove(0, bodyStart + bodyLength);
        requests_.append(request);
        answer(socket, request);
        emit requestReceived(request.path);
        if (!buffers_.contains(socket))
            return; // the answer was a reset
    }
}

void ApiTestServer::answer(QTcpSocket* socket, const Request& request) {
    QList<Reply>& queued = queued_[request.path];
    const Reply reply =
        !queued.isEmpty()
            ? queued.takeFirst()
            : replies_.value(request.path, Reply::json(404, {{"code", "NOT_FOUND"},
                                                             {"error", "No such endpoint"}}));
    if (reply.silent)
        return;
    if (reply.reset) {
        // Closing with a zero linger time sends a reset instead of an orderly end.
        const linger abrupt{1, 0};
        ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &abrupt,
                     sizeof(abrupt));
        socket->abort();
        return;
    }
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    head += "Content-Type: " + reply.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    for (const auto& [name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    head += "Connection: keep-alive\r\n\r\n";
    QTimer::singleShot(reply.delay, socket,
                       [socket, bytes = head + reply.body] { socket->write(bytes); });
}

} // namespace brevola::test
