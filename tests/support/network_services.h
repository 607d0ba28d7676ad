#pragma once

#include "services/api_service.h"
#include "services/tts_service.h"
#include "support/api_test_server.h"

#include <QTemporaryDir>

namespace brevola::test {

// The speech service and the generation client, both talking to a test API server, with
// the speech cache in a temporary folder.
struct NetworkServices {
    explicit NetworkServices(const Clock& clock)
        : speech(kDeviceToken, TTSService::Dependencies{server.server(), clock,
                                                        [this] { return cacheRoot.path(); }}),
          api(kDeviceToken, server.server()) {}

    static inline const QString kDeviceToken =
        QStringLiteral("5b2f0c1e-9a4d-4e8b-b6f3-0d7c1a2e9f44");

    ApiTestServer server;
    QTemporaryDir cacheRoot;
    TTSService speech;
    ApiService api;
};

} // namespace brevola::test
