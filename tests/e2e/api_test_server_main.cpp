// The test API server as a program of its own, for the end-to-end tests. It prints
// "listening <base address>" once, then one JSON line per request it received:
// {"path": ..., "device_token": ..., "body": ...}.
#include "support/api_test_server.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    brevola::test::ApiTestServer server;
    QObject::connect(&server, &brevola::test::ApiTestServer::requestReceived, [&server] {
        const brevola::test::ApiTestServer::Request& request = server.requests().last();
        const nlohmann::json line{
            {"path", request.path.toStdString()},
            {"device_token", request.headers.value("x-device-token").toStdString()},
            {"body", request.body.toStdString()}};
        std::cout << line.dump() << std::endl;
    });
    std::cout << "listening " << server.baseUrl().toStdString() << std::endl;
    return app.exec();
}
