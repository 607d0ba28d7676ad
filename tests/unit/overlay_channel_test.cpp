#include "channel/method_channel.h"
#include "channel/overlay_protocol.h"
#include "core/interrupted_by_shutdown.h"
#include "native/overlay_channel.h"
#include "support/fake_overlay_host.h"
#include "support/wait_for.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <memory>

using namespace brevola;
using namespace brevola::test;

namespace {

QVariantMap display(qint64 index, const QString& name, bool isMain, qint64 width, qint64 height) {
    return {
        {"index", index}, {"name", name}, {"isMain", isMain}, {"width", width}, {"height", height}};
}

struct OverlayChannelFixture : ::testing::Test {
    FakeOverlayHost host;
    OverlayChannel client{host.libraryChannel()};

    QList<MonitorInfo> monitors() { return brevola::test::waitFor(client.getAvailableMonitors()); }
};

} // namespace

TEST_F(OverlayChannelFixture, MonitorsKeepTheHostsOrderAndMarkTheMainOne) {
    host.answer("getAvailableMonitors",
                QVariantList{display(0, "DELL U2720Q", false, 2560, 1440),
                             display(1, "Built-in Display", true, 1512, 982)});
    const QList<MonitorInfo> list = monitors();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0], (MonitorInfo{0, "DELL U2720Q", false, 2560, 1440}));
    EXPECT_EQ(list[0].displayName(), QStringLiteral("DELL U2720Q"));
    EXPECT_EQ(list[1].displayName(), QStringLiteral("Built-in Display (Main)"));
}

TEST_F(OverlayChannelFixture, NullOrRefusedMonitorListIsEmpty) {
    host.answer("getAvailableMonitors", QVariant());
    EXPECT_TRUE(monitors().isEmpty());
    host.refuse("getAvailableMonitors");
    EXPECT_TRUE(monitors().isEmpty());
}

TEST_F(OverlayChannelFixture, MalformedMonitorListReachesTheCaller) {
    QVariantMap wrongType = display(0, "A", true, 800, 600);
    wrongType["width"] = "800";
    QVariantMap missingKey = display(0, "A", true, 800, 600);
    missingKey.remove("isMain");
    const QVariant replies[] = {QVariantList{"not a map"}, QVariantList{wrongType},
                                QVariantList{missingKey}, QVariant("not a list")};
    for (const QVariant& reply : replies) {
        SCOPED_TRACE(reply.toString().toStdString());
        host.answer("getAvailableMonitors", reply);
        EXPECT_THROW(monitors(), MonitorInfoFormatError);
    }
}

TEST_F(OverlayChannelFixture, MonitorModeSendsTheIndexOnlyWhenGiven) {
    host.answer("setMonitorMode", true);
    EXPECT_TRUE(brevola::test::waitFor(client.setMonitorMode(MonitorMode::primary)));
    EXPECT_TRUE(brevola::test::waitFor(client.setMonitorMode(MonitorMode::all)));
    EXPECT_TRUE(brevola::test::waitFor(client.setMonitorMode(MonitorMode::specific, 1)));
    EXPECT_EQ(host.argumentsOf("setMonitorMode"),
              (QList<QVariant>{QVariantMap{{"mode", "primary"}}, QVariantMap{{"mode", "all"}},
                               QVariantMap{{"mode", "specific"}, {"monitorIndex", qint64(1)}}}));
}

TEST_F(OverlayChannelFixture, RefusalsAndNullRepliesAreFalse) {
    host.refuse("setLaunchAtLogin", "UNSUPPORTED");
    EXPECT_FALSE(brevola::test::waitFor(client.setLaunchAtLogin(true)));
    host.answer("setLaunchAtLogin", QVariant());
    EXPECT_FALSE(brevola::test::waitFor(client.setLaunchAtLogin(true)));
    host.answer("setLaunchAtLogin", true);
    EXPECT_TRUE(brevola::test::waitFor(client.setLaunchAtLogin(false)));
    EXPECT_EQ(host.argumentsOf("setLaunchAtLogin").last(), (QVariantMap{{"enabled", false}}));

    host.refuse("setMonitorMode", "INVALID_MODE");
    EXPECT_FALSE(brevola::test::waitFor(client.setMonitorMode(MonitorMode::primary)));
}

TEST_F(OverlayChannelFixture, AMissingHostIsNotAbsorbed) {
    // The fake host implements nothing that was not scripted.
    EXPECT_THROW(brevola::test::waitFor(client.setLaunchAtLogin(true)),
                 channel::MissingPluginException);
    EXPECT_THROW(monitors(), channel::MissingPluginException);
}

namespace {

// Records whether the call ended as cut off by shutdown; a call still waiting keeps its
// coroutine alive for good.
QCoro::Task<void> hideAndNote(OverlayChannel& client, bool& interrupted) {
    try {
        co_await client.hideOverlay();
    } catch (const InterruptedByShutdown&) {
        interrupted = true;
    }
}

} // namespace

// Callers above the bridge client know shutdown, not the channel's own exceptions.
TEST(OverlayChannelClosing, ACallWhoseHostGoesAwayEndsAsInterruptedByShutdown) {
    auto library = std::make_unique<channel::InProcessMessenger>();
    auto hostEnd = std::make_unique<channel::InProcessMessenger>();
    channel::InProcessMessenger::link(*library, *hostEnd);
    channel::MethodChannel hostChannel(*hostEnd, overlay_protocol::kChannelName);
    hostChannel.setMethodCallHandler(
        [](const channel::MethodCall&, std::shared_ptr<channel::MethodResult>) {});
    channel::MethodChannel libraryChannel(*library, overlay_protocol::kChannelName);
    OverlayChannel client(libraryChannel);

    bool interrupted = false;
    QCoro::Task<void> waiting = hideAndNote(client, interrupted);
    hostEnd.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(interrupted);
    EXPECT_TRUE(waiting.isReady());
}
