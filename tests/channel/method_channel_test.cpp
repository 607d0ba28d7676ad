#include "channel/method_channel.h"
#include "channel/plugin_registrar.h"
#include "channel/standard_codec.h"

#include "support/wait_for.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QTest>
#include <gtest/gtest.h>

using namespace brevola::channel;

namespace {

const QString kChannel = QStringLiteral("com.brevola.app/overlay");

// Answers each method the way its name says.
class ScriptedPlugin : public Plugin {
public:
    void handleMethodCall(const MethodCall& call, std::shared_ptr<MethodResult> result) override {
        ++calls;
        if (call.method == QLatin1String("echo"))
            result->success(call.arguments);
        else if (call.method == QLatin1String("fail"))
            result->error(QStringLiteral("INVALID_ARGUMENTS"), QStringLiteral("Missing"), {});
        else if (call.method == QLatin1String("silent"))
            return; // drops the result without answering
        else if (call.method == QLatin1String("twice")) {
            result->success(1);
            result->success(2);
        } else
            result->notImplemented();
    }
    int calls = 0;
};

struct ChannelFixture : ::testing::Test {
    MessengerPair link;
    MethodChannel libraryChannel{link.library, kChannel};
    MethodChannel hostChannel{link.host, kChannel};
    PluginRegistry registry{link.host};
    std::shared_ptr<ScriptedPlugin> plugin = std::make_shared<ScriptedPlugin>();

    void SetUp() override {
        registry.registrarForPlugin(QStringLiteral("OverlayPlugin"))
            .addMethodCallDelegate(plugin, hostChannel);
    }

    QVariant call(const QString& method, const QVariant& arguments = {}) {
        return brevola::test::waitFor(libraryChannel.invokeMethod(method, arguments));
    }
};

} // namespace

TEST_F(ChannelFixture, SuccessCarriesACopyOfTheValue) {
    const QVariantMap arguments{{QStringLiteral("text"), QStringLiteral("I lead")},
                                {QStringLiteral("duration"), 150}};
    EXPECT_EQ(call(QStringLiteral("echo"), arguments),
              (QVariantMap{{QStringLiteral("text"), QStringLiteral("I lead")},
                           {QStringLiteral("duration"), qint64(150)}}));
}

TEST_F(ChannelFixture, ErrorReplyBecomesPlatformException) {
    try {
        call(QStringLiteral("fail"));
        FAIL() << "expected an error reply";
    } catch (const PlatformException& error) {
        EXPECT_EQ(error.code, QStringLiteral("INVALID_ARGUMENTS"));
        EXPECT_EQ(error.message, QStringLiteral("Missing"));
        EXPECT_FALSE(error.details.isValid());
    }
}

TEST_F(ChannelFixture, NotImplementedAndMissingHandlerAreMissingPlugin) {
    EXPECT_THROW(call(QStringLiteral("onRecordingStatusChanged"), true), MissingPluginException);

    MethodChannel unserved(link.library, QStringLiteral("com.brevola.app/nobody"));
    EXPECT_THROW(brevola::test::waitFor(unserved.invokeMethod(QStringLiteral("echo"))),
                 MissingPluginException);
}

TEST_F(ChannelFixture, UnencodableArgumentFailsOnTheCallersSide) {
    EXPECT_THROW(call(QStringLiteral("echo"), QVariant(QByteArray("raw"))), CodecError);
    EXPECT_EQ(plugin->calls, 0);
}

TEST_F(ChannelFixture, HandlerThatNeverAnswersStillRepliesOnce) {
    try {
        call(QStringLiteral("silent"));
        FAIL() << "expected an error reply";
    } catch (const PlatformException& error) {
        EXPECT_EQ(error.code, QStringLiteral("NO_REPLY"));
    }
}

TEST_F(ChannelFixture, SecondAnswerIsDropped) {
    EXPECT_EQ(call(QStringLiteral("twice")), QVariant(qint64(1)));
    // The channel keeps working after the refused second answer.
    EXPECT_EQ(call(QStringLiteral("echo"), 3), QVariant(qint64(3)));
}

TEST_F(ChannelFixture, CallsAreDeliveredOnALaterTurnOfTheEventLoop) {
    auto task = libraryChannel.invokeMethod(QStringLiteral("echo"), 1);
    EXPECT_EQ(plugin->calls, 0) << "the handler ran inside the caller's call";
    EXPECT_EQ(brevola::test::waitFor(std::move(task)), QVariant(qint64(1)));
    EXPECT_EQ(plugin->calls, 1);
}

TEST_F(ChannelFixture, HostCallsReachTheLibrarysHandler) {
    QVariant received;
    libraryChannel.setMethodCallHandler(
        [&received](const MethodCall& call, std::shared_ptr<MethodResult> result) {
            received = call.arguments;
            result->success();
        });
    EXPECT_EQ(brevola::test::waitFor(
                  hostChannel.invokeMethod(QStringLiteral("onScreenSleepStatusChanged"), true)),
              QVariant());
    EXPECT_EQ(received, QVariant(true));
}

TEST_F(ChannelFixture, GarbageOnTheWireGetsExactlyOneErrorReply) {
    int replies = 0;
    std::optional<QByteArray> last;
    link.library.send(kChannel, QByteArray("\x07\x05garbage", 9),
                      [&](std::optional<QByteArray> reply) {
                          ++replies;
                          last = reply;
                      });
    ASSERT_TRUE(QTest::qWaitFor([&replies] { return replies > 0; }));
    QTest::qWait(10); // a second reply would arrive by now
    EXPECT_EQ(replies, 1);
    ASSERT_TRUE(last.has_value());
    const MethodReply reply = MethodCodec::decodeReply(*last);
    ASSERT_TRUE(std::holds_alternative<ErrorReply>(reply));
    EXPECT_EQ(std::get<ErrorReply>(reply).code, QStringLiteral("MALFORMED_CALL"));
    EXPECT_EQ(plugin->calls, 0);
}

namespace {

// Records how a call ended; a call still waiting keeps its coroutine, and all it holds,
// alive for good.
QCoro::Task<void> callAndNote(MethodChannel& channel, bool& closed) {
    try {
        co_await channel.invokeMethod(QStringLiteral("echo"), 1);
    } catch (const ChannelClosedException&) {
        closed = true;
    }
}

} // namespace

TEST(ChannelClosing, ACallWhoseReplyCanNoLongerComeEndsWithChannelClosed) {
    const struct {
        const char* name;
        // Which end goes away while the call waits.
        bool libraryEndGoes;
    } rows[] = {
        {"the host's end goes before it takes the call", false},
        {"the library's end goes before the answer comes back", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto library = std::make_unique<InProcessMessenger>();
        auto host = std::make_unique<InProcessMessenger>();
        InProcessMessenger::link(*library, *host);
        MethodChannel hostChannel(*host, kChannel);
        std::shared_ptr<MethodResult> held;
        hostChannel.setMethodCallHandler(
            [&held](const MethodCall&, std::shared_ptr<MethodResult> result) { held = result; });
        MethodChannel libraryChannel(*library, kChannel);

        bool closed = false;
        QCoro::Task<void> waiting = callAndNote(libraryChannel, closed);
        if (row.libraryEndGoes) {
            ASSERT_TRUE(QTest::qWaitFor([&held] { return held != nullptr; }, 1000));
            library.reset();
            held->success(1);
            held.reset();
        } else {
            host.reset();
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(closed);
        EXPECT_TRUE(waiting.isReady());
    }
}
