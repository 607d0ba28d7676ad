#pragma once

#include "services/network/api_exception.h"
#include "services/network/api_server.h"
#include "services/network/network_on_demand.h"

#include <QByteArray>
#include <QCoroTask>
#include <QStringList>

#include <chrono>
#include <optional>

namespace brevola {

// What one generation produced: the texts in the order the server sent them.
struct GenerationResult {
    QStringList affirmations;
};

// The client of the API server's text generation. Every failed exchange reaches the caller
// as an ApiException with a short code; an answer of the wrong shape fails with the
// underlying error. Nothing is retried and nothing is kept between calls.
class ApiService {
public:
    static constexpr std::chrono::milliseconds kConnectTimeout{30000};
    static constexpr int kAffirmationCount = 15;
    static inline const QString kGeneratePath = QStringLiteral("/api/v1/generate-affirmations");

    // The connect time-out is a seam for tests; the answer itself has no time limit.
    explicit ApiService(QString deviceToken, ApiServer server = ApiServer::configured(),
                        std::chrono::milliseconds connectTimeout = kConnectTimeout);

    // Fifteen new texts for the goals (labels) in the perspective ("first_person" or
    // "second_person"). A blank personal context is not sent.
    QCoro::Task<GenerationResult>
    generateAffirmations(QStringList goals, QString perspective,
                         std::optional<QString> personalContext = std::nullopt);

    // The code in an error answer: the member "code" of a JSON object when it is a
    // non-empty string.
    static std::optional<QString> extractErrorCode(const QByteArray& body);

private:
    QString deviceToken_;
    ApiServer server_;
    std::chrono::milliseconds connectTimeout_;
    NetworkOnDemand network_;
};

} // namespace brevola
