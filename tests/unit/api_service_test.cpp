/*
 * Drives ApiService against a local ApiTestServer, which records each request and answers each
 * path with a configured Reply. The tests cover the shape of the request body and headers, the
 * parsing of answers, and how HTTP statuses become ApiException codes. They also cover how connect
 * timeouts, refusals and resets end a call, which server addresses ApiServer accepts, and how
 * redirects are handled. failureCode runs a call to its end and returns the failure code.
 * recordOutcome keeps a call suspended so a test can act while it waits.
 */
#include "build_settings.h"
#include "services/api_service.h"
#include "support/api_test_server.h"
#include "support/captured_log.h"
#include "support/wait_for.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace brevola;
using namespace brevola::test;
using namespace std::chrono_literals;
using Reply = ApiTestServer::Reply;

namespace {

const QString kToken = QStringLiteral("3f1c2b9e-8d47-4c55-9a1e-6b0f2d7c4e10");
const QStringList kGoals{QStringLiteral("Confidence & Self-Trust"), QStringLiteral("Focus")};

// The code of the ApiException the call fails with.
QString failureCode(ApiService& api) {
    try {
        // Any exception other than ApiException passes through to the test.
        test::waitFor(api.generateAffirmations(kGoals, QStringLiteral("first_person")));
    } catch (const ApiException& failure) {
        return failure.code();
    }
    // This text matches no real code, so a call that answers fails the test's comparison.
    return QStringLiteral("(no ApiException)");
}

// Runs a generation and notes how it ended.
QCoro::Task<void> recordOutcome(ApiService& api, std::optional<QString>& code) {
    try {
        // While the call is suspended, code stays empty, which is what the connection tests poll
        // for.
        co_await api.generateAffirmations(kGoals, QStringLiteral("first_person"));
        code = QStringLiteral("(answered)");
    } catch (const ApiException& failure) {
        code = failure.code();
    }
}

// server is declared before api, so it is constructed first and server.server() is ready when api
// is built.
struct ApiClient : ::testing::Test {
    ApiTestServer server;
    ApiService api{kToken, server.server()};
};

} // namespace

TEST_F(ApiClient, SendsTheTokenAndTheBodyMembersInOrderAndReturnsTheTexts) {
    const GenerationResult result = test::waitFor(api.generateAffirmations(
        kGoals, QStringLiteral("second_person"), QStringLiteral("  I run a small bakery \n")));

    EXPECT_EQ(result.affirmations, ApiTestServer::generatedTexts());
    ASSERT_EQ(server.requests().size(), 1);
    const ApiTestServer::Request request = server.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, ApiTestServer::kGeneratePath);
    EXPECT_EQ(request.headers.value("content-type"), "application/json");
    EXPECT_EQ(request.headers.value("x-device-token"), kToken.toUtf8());
    // Comparing the exact bytes fixes the member order (goals, perspective, count,
    // personalContext) and the count of 15.
    EXPECT_EQ(request.body.toStdString(),
              R"({"goals":["Confidence & Self-Trust","Focus"],"perspective":"second_person",)"
              R"("count":15,"personalContext":"I run a small bakery"})");
}

TEST_F(ApiClient, LeavesOutAMissingOrBlankPersonalContext) {
    // Absent, empty and whitespace-only contexts must each leave the member out of the body.
    for (const std::optional<QString>& context :
         {std::optional<QString>(), std::optional<QString>(QString()),
          std::optional<QString>(QStringLiteral(" \t\n "))}) {
        test::waitFor(api.generateAffirmations(kGoals, QStringLiteral("first_person"), context));
        EXPECT_FALSE(server.requests().last().json().contains("personalContext"))
            << server.requests().last().body.toStdString();
    }
}

TEST_F(ApiClient, AnswerOfTheWrongShapeFailsWithTheUnderlyingError) {
    // The bodies are not JSON, lack affirmations, have a string instead of a list, a non-string
    // element, a non-numeric remaining count, or a top-level array.
    const QList<QByteArray> bodies{
        "<html>not json</html>",
        R"({"remaining_requests_today": 3})",
        R"({"affirmations": "one text"})",
        R"({"affirmations": ["fine", 7]})",
        R"({"affirmations": ["fine"], "remaining_requests_today": "many"})",
        R"(["a list, not an object"])",
    };
    for (const QByteArray& body : bodies) {
        server.setReply(ApiTestServer::kGeneratePath, Reply{.status = 200, .body = body});
        bool failed = false;
        // An ApiException is caught first and reported as a test failure, so these bodies must
        // fail with some other std::exception.
        try {
            test::waitFor(api.generateAffirmations(kGoals, QStringLiteral("first_person")));
        } catch (const ApiException& failure) {
            ADD_FAILURE() << body.toStdString() << " gave " << failure.what();
        } catch (const std::exception&) {
            failed = true;
        }
        EXPECT_TRUE(failed) << body.toStdString();
    }
}

TEST_F(ApiClient, RemainingCountMayBeMissingOrNull) {
    // An absent remaining count and a null one are both accepted and do not affect the texts.
    for (const nlohmann::json& body :
         {nlohmann::json{{"affirmations", {"one"}}},
          nlohmann::json{{"affirmations", {"one"}}, {"remaining_requests_today", nullptr}}}) {
        server.setReply(ApiTestServer::kGeneratePath, Reply::json(200, body));
        EXPECT_EQ(test::waitFor(api.generateAffirmations(kGoals, QStringLiteral("first_person")))
                      .affirmations,
                  QStringList{QStringLiteral("one")});
    }
}

// name becomes the generated test's name through the lambda passed to the instantiation.
struct StatusCase {
    const char* name;
    Reply reply;
    QString code;
};

class ApiStatus : public ApiClient, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(ApiStatus, BecomesTheErrorCode) {
    server.setReply(ApiTestServer::kGeneratePath, GetParam().reply);
    EXPECT_EQ(failureCode(api), GetParam().code);
}

// The rows set these rules. A 429 takes a non-empty string code, else RATE_LIMIT. A 403 is always
// AUTH_REQUIRED and a 401 AUTH_FAILED. Other statuses take a string code if present, else
// NETWORK_ERROR. A 201 counts as failure, giving its code or else SERVER_ERROR.
INSTANTIATE_TEST_SUITE_P(
    EveryRow, ApiStatus,
    ::testing::Values(
        StatusCase{"RateLimitWithItsOwnCode", Reply::json(429, {{"code", "DAILY_LIMIT_REACHED"}}),
                   "DAILY_LIMIT_REACHED"},
        StatusCase{"RateLimitWithoutBody", Reply::empty(429), "RATE_LIMIT"},
        StatusCase{"RateLimitWithEmptyCode", Reply::json(429, {{"code", ""}}), "RATE_LIMIT"},
        StatusCase{"ForbiddenIgnoresTheBody", Reply::json(403, {{"code", "SOMETHING"}}),
                   "AUTH_REQUIRED"},
        StatusCase{"Unauthorised", Reply::json(401, {{"error", "bad token"}}), "AUTH_FAILED"},
        StatusCase{"NotFoundWithCode", Reply::json(404, {{"code", "NOT_FOUND"}}), "NOT_FOUND"},
        StatusCase{"NotFoundAsHtml", Reply::html(404), "NETWORK_ERROR"},
        StatusCase{"ServerErrorWithoutCode", Reply::json(500, {{"error", "boom"}}),
                   "NETWORK_ERROR"},
        StatusCase{"ServerErrorWithCode", Reply::json(500, {{"code", "INVALID_TOKEN"}}),
                   "INVALID_TOKEN"},
        StatusCase{"ServerErrorAsHtml", Reply::html(500), "NETWORK_ERROR"},
        StatusCase{"BadRequestWithANumberForCode", Reply::json(400, {{"code", 42}}),
                   "NETWORK_ERROR"},
        StatusCase{"CreatedIsNotSuccess", Reply::json(201, {{"affirmations", {"a"}}}),
                   "SERVER_ERROR"},
        StatusCase{"CreatedWithCode", Reply::json(201, {{"code", "QUEUED"}}), "QUEUED"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ApiExceptionText, NamesTheCode) {
    // toString and what() give the same text, naming the code.
    EXPECT_EQ(ApiException(QStringLiteral("RATE_LIMIT")).toString(),
              QStringLiteral("ApiException(code: RATE_LIMIT)"));
    EXPECT_STREQ(ApiException(QStringLiteral("TIMEOUT")).what(), "ApiException(code: TIMEOUT)");
}

TEST(ApiErrorBody, CodeIsANonEmptyStringMemberOfAnObject) {
    EXPECT_EQ(ApiService::extractErrorCode(R"({"code":"RATE_LIMIT","error":"x"})"),
              QStringLiteral("RATE_LIMIT"));
    // Empty, null, array, empty code, numeric code, missing code and HTML bodies all give no code.
    for (const QByteArray body : {"", "null", "[]", R"({"code":""})", R"({"code":7})",
                                  R"({"error":"no code"})", "<html></html>"})
        EXPECT_EQ(ApiService::extractErrorCode(body), std::nullopt) << body.toStdString();
}

TEST(ApiConnection, SilentServerHoldsTheCallWhileARefusedOneFailsAtOnce) {
    auto server = std::make_unique<ApiTestServer>();
    server->setReply(ApiTestServer::kGeneratePath, Reply::silence());
    // The connect time-out is short here: it must not cut off an answer that is slow.
    ApiService patient{kToken, server->server(), 100ms};
    std::optional<QString> heldCode;
    // held must stay alive until the end, and heldCode, which it writes by reference, must outlive
    // it.
    QCoro::Task<void> held = recordOutcome(patient, heldCode);
    // Waiting until the server has the request ensures the connection stood before the clock
    // starts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->requests().size() == 1; }));

    QElapsedTimer clock;
    clock.start();
    ApiService refused{kToken, ApiServer::at(ApiTestServer::refusedBaseUrl()), 100ms};
    // A refused connection fails at once, well inside 2 seconds, instead of waiting out a
    // time-out.
    EXPECT_EQ(failureCode(refused), QStringLiteral("NETWORK_ERROR"));
    EXPECT_LT(clock.elapsed(), 2000);

    QTest::qWait(600);
    // After 600ms, six times the connect time-out, the silent server's call must still be pending.
    EXPECT_EQ(heldCode, std::nullopt) << "the silent server's call ended early";

    // The server going away ends the held call as a network failure.
    server.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return heldCode.has_value(); }));
    EXPECT_EQ(heldCode, QStringLiteral("NETWORK_ERROR"));
    // Finishing the task before the locals go out of scope avoids it resuming against destroyed
    // state.
    test::waitFor(std::move(held));
}

TEST(ApiConnection, AClientGoingAwayEndsTheCallItHeld) {
    ApiTestServer server;
    server.setReply(ApiTestServer::kGeneratePath, Reply::silence());
    auto api = std::make_unique<ApiService>(kToken, server.server());
    std::optional<QString> heldCode;
    QCoro::Task<void> held = recordOutcome(*api, heldCode);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 1; }));

    api.reset();
    // The code is checked straight after reset, with no waiting, so destroying the ApiService must
    // end the call during destruction.
    ASSERT_EQ(heldCode, QStringLiteral("NETWORK_ERROR")) << "the call was left suspended";
    test::waitFor(std::move(held));
}

TEST(ApiConnection, ConnectionNotSetUpInTimeIsATimeout) {
    // Over https the silent server never finishes the handshake, so the connection never
    // stands and the request is never sent.
    ApiTestServer server;
    // The same port is reached over https, where the plain server cannot complete a handshake.
    const QString secureUrl = server.baseUrl().replace(QStringLiteral("http:"), "https:");
    ApiService api{kToken, ApiServer::at(secureUrl), 200ms};
    QElapsedTimer clock;
    clock.start();
    // With a 200ms connect time-out the call ends as TIMEOUT, well within 5 seconds.
    EXPECT_EQ(failureCode(api), QStringLiteral("TIMEOUT"));
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST(ApiConnection, PlainHttpToAnotherComputerIsRefusedWithoutSendingAnything) {
    // The address is refused before any connection, so nothing needs to listen there.
    ApiService api{kToken, ApiServer::at(QStringLiteral("http://api.example.org"))};
    EXPECT_EQ(failureCode(api), QStringLiteral("INSECURE_SERVER"));
}

struct AddressCase {
    const char* text;
    bool usable;
};

class ApiServerAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(ApiServerAddress, HttpsAnywherePlainHttpOnlyToThisMachine) {
    const ApiServer server = ApiServer::at(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(server.isUsable(), GetParam().usable) << server.refusal().toStdString();
    if (!server.isUsable()) {
        // A refusal message must name the address as given, trimmed.
        EXPECT_TRUE(server.refusal().contains(QString::fromUtf8(GetParam().text).trimmed()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, ApiServerAddress,
    ::testing::Values(
        AddressCase{"https://api.example.org", true},
        AddressCase{"https://api.example.org:8443/", true},
        AddressCase{"http://127.0.0.1:8080", true}, AddressCase{"http://127.4.5.6", true},
        AddressCase{"http://localhost:9000", true}, AddressCase{"http://[::1]:9000", true},
        AddressCase{"http://LOCALHOST", true}, AddressCase{"http://127.1", true},
        AddressCase{"http://[::ffff:127.0.0.1]", true}, AddressCase{"http://[::2]", false},
        AddressCase{"http://[::1%25lo]:9000", true}, AddressCase{"http://[::ffff:10.0.0.1]", false},
        AddressCase{"http://128.0.0.1", false}, AddressCase{"http://api.example.org", false},
        AddressCase{"http://192.168.1.20:8080", false},
        AddressCase{"http://127.0.0.1.example.org", false}, AddressCase{"ftp://127.0.0.1", false},
        AddressCase{"https://", false}, AddressCase{"https://x.org/?key=1", false},
        AddressCase{"just words", false}));

TEST(ApiServerAddress, EnvironmentOverridesTheBuildSettingAndTrailingSlashIsDropped) {
    // The variable is saved and put back so the process environment is as before for other tests.
    const QByteArray saved = qgetenv(ApiServer::kOverrideVariable);
    qputenv(ApiServer::kOverrideVariable, "http://127.0.0.1:4567/");
    const ApiServer overridden = ApiServer::configured();
    qunsetenv(ApiServer::kOverrideVariable);
    const ApiServer built = ApiServer::configured();
    if (!saved.isEmpty())
        qputenv(ApiServer::kOverrideVariable, saved);

    // The trailing slash given in the variable is dropped, so the path joins without a double
    // slash.
    EXPECT_EQ(overridden.endpoint(ApiService::kGeneratePath),
              QUrl(QStringLiteral("http://127.0.0.1:4567/api/v1/generate-affirmations")));
    EXPECT_EQ(built.endpoint(ApiService::kGeneratePath),
              QUrl(QStringLiteral(BREVOLA_API_URL "/api/v1/generate-affirmations")));
    // The address built into the program must itself pass the address rules.
    EXPECT_TRUE(built.isUsable());
}

// The device token is for the API server alone: a redirect elsewhere is not followed.
TEST_F(ApiClient, RedirectToAnotherServerIsANetworkErrorAndTheTokenStaysHome) {
    ApiTestServer elsewhere;
    CapturedLog log;
    // 307, 308 and 302 to another server all fail; 302 is refused here even though it is followed
    // within the server.
    for (const int status : {307, 308, 302}) {
        server.setReply(
            ApiTestServer::kGeneratePath,
            Reply::redirect(status, elsewhere.baseUrl() + ApiTestServer::kGeneratePath));
        EXPECT_EQ(failureCode(api), QStringLiteral("NETWORK_ERROR")) << status;
    }
    EXPECT_TRUE(elsewhere.requests().isEmpty());
    // One request per status reached the API server, and none reached the other one.
    EXPECT_EQ(server.requests().size(), 3);
    // The log names where the redirect pointed, but never the token.
    EXPECT_TRUE(log.text().contains(elsewhere.baseUrl())) << log.text().toStdString();
    EXPECT_FALSE(log.text().contains(kToken));
}

TEST_F(ApiClient, ResetConnectionSendsTheRequestOnce) {
    server.setReply(ApiTestServer::kGeneratePath, Reply::connectionReset());
    // A reset connection is not retried, since the request is sent only once.
    EXPECT_EQ(failureCode(api), QStringLiteral("NETWORK_ERROR"));
    QTest::qWait(300); // time for a second attempt to arrive, if one were made
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(ApiClient, NamesItselfAndSendsNoLanguage) {
    test::waitFor(api.generateAffirmations(kGoals, QStringLiteral("first_person")));
    const ApiTestServer::Request request = server.requests().first();
    EXPECT_EQ(request.headers.value("user-agent"), QByteArrayLiteral("Brevola/" BREVOLA_VERSION));
    // The header is present, as the names below show, and its value must be "*", naming no
    // language.
    EXPECT_EQ(request.headers.value("accept-language", "*"), "*");
    QStringList names;
    for (const QByteArray& name : request.headers.keys())
        names.append(QString::fromLatin1(name));
    names.sort();
    // Sorting makes the comparison independent of header order; exactly these eight headers are
    // sent.
    EXPECT_EQ(names,
              (QStringList{"accept-encoding", "accept-language", "connection", "content-length",
                           "content-type", "host", "user-agent", "x-device-token"}));
}

// A 307 or 308 within the server would need the body sent again, which a request that is
// sent only once cannot do; the moves that turn into a GET are followed.
TEST_F(ApiClient, RedirectWithinTheServerIsFollowed) {
    const QString moved = QStringLiteral("/api/v1/moved");
    nlohmann::json texts = nlohmann::json::array();
    // The moved path answers with the same texts, so success proves the redirect was followed.
    for (const QString& text : ApiTestServer::generatedTexts())
        texts.push_back(text.toStdString());
    server.setReply(moved, Reply::json(200, {{"affirmations", texts}}));
    for (const int status : {301, 302, 303}) {
        SCOPED_TRACE(status);
        server.setReply(ApiTestServer::kGeneratePath,
                        Reply::redirect(status, server.baseUrl() + moved));
        EXPECT_EQ(test::waitFor(api.generateAffirmations(kGoals, QStringLiteral("first_person")))
                      .affirmations,
                  ApiTestServer::generatedTexts());
        // Within the same server the token is sent again to the new path.
        EXPECT_EQ(server.requestsTo(moved).last().headers.value("x-device-token"), kToken.toUtf8());
    }
}
