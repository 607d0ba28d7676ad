#include "channel/desktop_ids.h"
#include "channel/overlay_protocol.h"
#include "desktop/bus_signal_recorder.h"
#include "host_support/private_bus.h"
#include "models/iso_date_time.h"
#include "services/desktop_bus_service.h"
#include "services/tray_service.h"
#include "support/database_lock.h"
#include "support/service_stack.h"
#include "support/wait_for.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QLoggingCategory>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>
#include <gtest/gtest.h>

using namespace brevola;
using namespace brevola::test;
using namespace std::chrono_literals;

namespace {

namespace ids = brevola::desktop;

// Silences the warnings a test provokes on purpose; the test main fails on any other.
struct ExpectedWarnings {
    explicit ExpectedWarnings(const char* rules) {
        QLoggingCategory::setFilterRules(QString::fromLatin1(rules));
    }
    ~ExpectedWarnings() { QLoggingCategory::setFilterRules(QString()); }
};

QDBusConnection connectionTo(const PrivateBus& bus, const QString& role) {
    return QDBusConnection::connectToBus(bus.address(),
                                         role + QUuid::createUuid().toString(QUuid::Id128));
}

// The service published on a private session bus, a second connection playing the
// script or launcher, the real tray on the same settings, and the window side recorded.
struct DesktopBus : ::testing::Test {
    static void SetUpTestSuite() { bus = PrivateBus::start().release(); }
    static void TearDownTestSuite() {
        delete bus;
        bus = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(bus && bus->isRunning()) << "no private dbus-daemon";
        test::waitFor(tray.initialize());
        ASSERT_TRUE(service.publish(server));
        if (windowAtStart)
            service.attachWindow(recordedWindow());
    }
    void TearDown() override {
        QDBusConnection::disconnectFromBus(server.name());
        QDBusConnection::disconnectFromBus(client.name());
    }

    QDBusMessage call(const QString& interface, const QString& method,
                      const QVariantList& arguments = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(ids::kApplicationId, ids::kObjectPath,
                                                              interface, method);
        message.setArguments(arguments);
        // The service answers on this thread, so the call must keep the event loop going.
        return client.call(message, QDBus::BlockWithGui, 5000);
    }
    QDBusMessage control(const QString& method, const QVariantList& arguments = {}) {
        return call(ids::kControlInterface, method, arguments);
    }
    QVariantMap properties() {
        const QDBusMessage reply =
            call(ids::kPropertiesInterface, QStringLiteral("GetAll"), {ids::kControlInterface});
        return qdbus_cast<QVariantMap>(reply.arguments().value(0).value<QDBusArgument>());
    }
    QString storedSetting(const QString& key) const {
        return stack.file
            .scalar(QStringLiteral("SELECT value FROM settings WHERE key = '%1'").arg(key))
            .toString();
    }
    QString trayStatusLine() const { return tray.menu()->actions().value(0)->text(); }
    DesktopBusService::WindowActions recordedWindow() {
        return {[this] { ++windowShown; }, [this] { ++settingsOpened; },
                [this] { ++quitRequested; }};
    }

    static QVariantMap status(bool active, bool paused, const QString& until,
                              const QString& reason) {
        return {{ids::property::kActive, active},
                {ids::property::kPaused, paused},
                {ids::property::kPausedUntil, until},
                {ids::property::kReason, reason}};
    }

    static inline PrivateBus* bus = nullptr;
    ServiceStack stack;
    TrayService tray{stack.overlay, stack.settings, stack.clock, [](int) {}};
    int windowShown = 0;
    int settingsOpened = 0;
    int quitRequested = 0;
    bool windowAtStart = true;
    DesktopBusService service{{stack.settings, stack.overlay, stack.clock, stack.timers}};
    QDBusConnection server = connectionTo(*bus, QStringLiteral("server-"));
    QDBusConnection client = connectionTo(*bus, QStringLiteral("client-"));
};

// Start-up publishes the service before the window side exists.
struct DesktopBusDuringStartUp : DesktopBus {
    DesktopBusDuringStartUp() { windowAtStart = false; }
};

TEST_F(DesktopBus, OwnsTheApplicationIdAndReportsTheStatus) {
    EXPECT_TRUE(client.interface()->isServiceRegistered(ids::kApplicationId));
    EXPECT_EQ(properties(), status(true, false, QString(), QString()));

    // A second copy cannot take the id away.
    ExpectedWarnings quiet("brevola.desktop.warning=false");
    DesktopBusService second{{stack.settings, stack.overlay, stack.clock, stack.timers}};
    QDBusConnection other = connectionTo(*bus, QStringLiteral("second-"));
    EXPECT_FALSE(second.publish(other));
    QDBusConnection::disconnectFromBus(other.name());
}

TEST_F(DesktopBus, APauseOverTheBusReachesTheTrayTheDatabaseAndTheListeners) {
    QSignalSpy changes(&service, &DesktopBusService::statusChanged);
    const QString until = toLocalIso(stack.clock.now().addSecs(15 * 60));

    EXPECT_EQ(control(QStringLiteral("Pause"), {15}).type(), QDBusMessage::ReplyMessage);

    EXPECT_EQ(trayStatusLine(), QStringLiteral("Paused"));
    EXPECT_EQ(storedSetting(QStringLiteral("is_paused")), QStringLiteral("true"));
    EXPECT_EQ(parseIsoDateTime(storedSetting(QStringLiteral("paused_until"))),
              stack.clock.now().addSecs(15 * 60));
    const QVariantMap paused = status(false, true, until, QStringLiteral("paused_with_timer"));
    EXPECT_EQ(properties(), paused);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).toMap(), paused);

    EXPECT_EQ(control(QStringLiteral("Resume")).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(trayStatusLine(), QStringLiteral("Active"));
    EXPECT_EQ(storedSetting(QStringLiteral("is_paused")), QStringLiteral("false"));
    EXPECT_EQ(properties(), status(true, false, QString(), QString()));
    EXPECT_EQ(changes.size(), 2);
}

TEST_F(DesktopBus, OtherProgramsHearStatusChanges) {
    QDBusConnection listener = connectionTo(*bus, QStringLiteral("listener-"));
    BusSignalRecorder statusChanged(listener, ids::kObjectPath, ids::kControlInterface,
                                    QStringLiteral("StatusChanged"));
    BusSignalRecorder propertiesChanged(listener, ids::kObjectPath, ids::kPropertiesInterface,
                                        QStringLiteral("PropertiesChanged"));
    ASSERT_TRUE(statusChanged.isConnected() && propertiesChanged.isConnected());

    EXPECT_EQ(control(QStringLiteral("Pause"), {0}).type(), QDBusMessage::ReplyMessage);

    const QVariantMap paused =
        status(false, true, QString(), QStringLiteral("paused_indefinitely"));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return !statusChanged.received.isEmpty() && !propertiesChanged.received.isEmpty();
    }));
    EXPECT_EQ(qdbus_cast<QVariantMap>(
                  statusChanged.received.at(0).arguments().value(0).value<QDBusArgument>()),
              paused);
    const QVariantList changed = propertiesChanged.received.at(0).arguments();
    EXPECT_EQ(changed.value(0).toString(), ids::kControlInterface);
    EXPECT_EQ(qdbus_cast<QVariantMap>(changed.value(1).value<QDBusArgument>()), paused);
    QDBusConnection::disconnectFromBus(listener.name());
}

TEST_F(DesktopBus, EveryPauseAndResumeGoesThroughTheSettings) {
    struct Row {
        const char* name;
        std::function<QDBusMessage()> send;
        bool paused;
        std::optional<QDateTime> until;
    };
    const QDateTime now = stack.clock.now();
    const QDateTime nineTomorrow(now.date().addDays(1), QTime(9, 0));
    auto action = [this](const QString& name) {
        return call(ids::kApplicationInterface, QStringLiteral("ActivateAction"),
                    {name, QVariantList(), QVariantMap()});
    };
    const std::vector<Row> rows = {
        {"Pause(0)", [&] { return control(QStringLiteral("Pause"), {0}); }, true, std::nullopt},
        {"Pause(60)", [&] { return control(QStringLiteral("Pause"), {60}); }, true,
         now.addSecs(3600)},
        {"PauseUntilTomorrow", [&] { return control(QStringLiteral("PauseUntilTomorrow")); }, true,
         nineTomorrow},
        {"action pause-15-minutes", [&] { return action(ids::action::kPause15Minutes); }, true,
         now.addSecs(900)},
        {"action pause-1-hour", [&] { return action(ids::action::kPause1Hour); }, true,
         now.addSecs(3600)},
        {"action resume", [&] { return action(ids::action::kResume); }, false, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        stack.settings.pause(std::nullopt);
        if (row.paused)
            stack.settings.resume();
        const QDBusMessage reply = row.send();
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        EXPECT_EQ(stack.settings.settings().isPaused, row.paused);
        EXPECT_EQ(stack.settings.settings().pausedUntil, row.until);
        EXPECT_EQ(trayStatusLine(),
                  row.paused ? QStringLiteral("Paused") : QStringLiteral("Active"));
    }
}

TEST_F(DesktopBus, BadArgumentsGetAnErrorAndChangeNothing) {
    struct Row {
        const char* name;
        QString interface;
        QString method;
        QVariantList arguments;
        QString error;
        QString says;
    };
    const QString invalid = ids::error::kInvalidArgs;
    const std::vector<Row> rows = {
        {"negative minutes", ids::kControlInterface, "Pause", {-1}, invalid, "0 to 525600 minutes"},
        {"more than a year", ids::kControlInterface, "Pause", {525601}, invalid, "not 525601"},
        {"minutes as text",
         ids::kControlInterface,
         "Pause",
         {QStringLiteral("15m")},
         "org.freedesktop.DBus.Error.UnknownMethod",
         "signature"},
        {"empty preview",
         ids::kControlInterface,
         "ShowPreview",
         {QString()},
         invalid,
         "needs a text"},
        {"blank preview",
         ids::kControlInterface,
         "ShowPreview",
         {QStringLiteral(" \t\n")},
         invalid,
         "needs a text"},
        {"long preview",
         ids::kControlInterface,
         "ShowPreview",
         {QString(501, u'a')},
         invalid,
         "at most 500 characters, not 501"},
        {"unknown action",
         ids::kApplicationInterface,
         "ActivateAction",
         {QStringLiteral("explode"), QVariantList(), QVariantMap()},
         invalid,
         "Unknown action \"explode\"; the actions are pause-15-minutes, pause-1-hour, resume, "
         "open-settings"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QDBusMessage reply = call(row.interface, row.method, row.arguments);
        ASSERT_EQ(reply.type(), QDBusMessage::ErrorMessage);
        EXPECT_EQ(reply.errorName(), row.error);
        EXPECT_TRUE(reply.errorMessage().contains(row.says)) << reply.errorMessage().toStdString();
    }
    FakeTimers::settle();
    EXPECT_FALSE(stack.settings.settings().isPaused);
    EXPECT_TRUE(stack.host.argumentsOf(QStringLiteral("showOverlay")).isEmpty());
    EXPECT_EQ(windowShown + settingsOpened + quitRequested, 0);
}

TEST_F(DesktopBus, APauseThatCannotBeSavedSaysWhatTookEffect) {
    ExpectedWarnings quiet("brevola.*.warning=false");
    const DatabaseLock lock(stack.file.path());
    const QDBusMessage paused = control(QStringLiteral("Pause"), {15});
    ASSERT_EQ(paused.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(paused.errorName(), ids::error::kFailed);
    EXPECT_TRUE(paused.errorMessage().startsWith(
        QStringLiteral("Brevola is paused, but the pause could not be saved (")))
        << paused.errorMessage().toStdString();
    EXPECT_TRUE(paused.errorMessage().endsWith(QStringLiteral("it ends if Brevola restarts.")));
    // What the command line prints next is what holds.
    EXPECT_TRUE(stack.settings.settings().isPaused);
    EXPECT_EQ(properties().value(ids::property::kPaused), true);

    const QDBusMessage resumed = control(QStringLiteral("Resume"));
    ASSERT_EQ(resumed.type(), QDBusMessage::ErrorMessage);
    EXPECT_TRUE(resumed.errorMessage().startsWith(QStringLiteral("Brevola resumed, but")))
        << resumed.errorMessage().toStdString();
    EXPECT_EQ(properties().value(ids::property::kPaused), false);
}

TEST_F(DesktopBus, WindowActionsPreviewAndQuit) {
    EXPECT_EQ(call(ids::kApplicationInterface, QStringLiteral("Activate"), {QVariantMap()}).type(),
              QDBusMessage::ReplyMessage);
    EXPECT_EQ(windowShown, 1);
    call(ids::kApplicationInterface, QStringLiteral("Open"), {QStringList(), QVariantMap()});
    EXPECT_EQ(windowShown, 2);
    call(ids::kApplicationInterface, QStringLiteral("ActivateAction"),
         {ids::action::kOpenSettings, QVariantList(), QVariantMap()});
    EXPECT_EQ(settingsOpened, 1);

    EXPECT_EQ(control(QStringLiteral("ShowPreview"), {QStringLiteral("  I am calm ")}).type(),
              QDBusMessage::ReplyMessage);
    FakeTimers::settle();
    const QList<QVariant> shown = stack.host.argumentsOf(QStringLiteral("showOverlay"));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.at(0).toMap().value(QStringLiteral("text")), QStringLiteral("I am calm"));
    // Nothing is recorded for a preview.
    EXPECT_EQ(stack.file.scalar(QStringLiteral("SELECT COUNT(*) FROM display_log")).toInt(), 0);

    // The caller hears back before the program goes.
    EXPECT_EQ(control(QStringLiteral("Quit")).type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(QTest::qWaitFor([this] { return quitRequested == 1; }, 2000));
}

// A launcher that starts Brevola for an action sends it without waiting for an answer, and
// the bus hands it over as soon as the name is taken, while start-up is still going on.
TEST_F(DesktopBusDuringStartUp, ActionsBeforeTheWindowExistsAreCarriedOutOnceItDoes) {
    const auto launch = [this](const QString& action) {
        QDBusMessage message = QDBusMessage::createMethodCall(
            ids::kApplicationId, ids::kObjectPath, ids::kApplicationInterface, "ActivateAction");
        message.setArguments({action, QVariantList(), QVariantMap()});
        EXPECT_TRUE(client.send(message)); // a call that expects no reply
    };
    launch(ids::action::kOpenSettings);
    launch(ids::action::kPause15Minutes);
    // Pausing needs only the settings, which are loaded by now.
    ASSERT_TRUE(QTest::qWaitFor([this] { return stack.settings.settings().isPaused; }));
    EXPECT_EQ(trayStatusLine(), QStringLiteral("Paused"));
    // A caller that waits is answered at once.
    EXPECT_EQ(call(ids::kApplicationInterface, QStringLiteral("Activate"), {QVariantMap()}).type(),
              QDBusMessage::ReplyMessage);

    QStringList done;
    service.attachWindow({[&done] { done << QStringLiteral("show"); },
                          [&done] { done << QStringLiteral("settings"); },
                          [&done] { done << QStringLiteral("quit"); }});
    EXPECT_EQ(done, (QStringList{QStringLiteral("settings"), QStringLiteral("show")}));
    // Later ones run at once, and the early ones only once.
    launch(ids::action::kOpenSettings);
    ASSERT_TRUE(QTest::qWaitFor([&done] { return done.size() == 3; }));
    QTest::qWait(50);
    EXPECT_EQ(done.last(), QStringLiteral("settings"));
    EXPECT_EQ(done.size(), 3);
}

TEST_F(DesktopBus, TheStatusFollowsTheClockAndScreenSharing) {
    QSignalSpy changes(&service, &DesktopBusService::statusChanged);
    stack.settings.setActiveHours({0, 0}, {10, 0});
    EXPECT_TRUE(changes.isEmpty()); // 10:00 is still inside
    stack.timers.advance(60s);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(properties(),
              status(false, false, QString(), QStringLiteral("outside_active_hours")));

    stack.settings.setActiveHours({0, 0}, {23, 59});
    test::waitFor(
        stack.host.sendToLibrary(QString(overlay_protocol::event::onRecordingStatusChanged), true));
    EXPECT_EQ(properties(), status(false, false, QString(), QStringLiteral("screen_recording")));

    // A timed pause reads as paused until resumed once its end has passed.
    test::waitFor(stack.host.sendToLibrary(
        QString(overlay_protocol::event::onRecordingStatusChanged), false));
    stack.settings.pause(2min);
    changes.clear();
    stack.timers.advance(2min);
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(changes.last().at(0).toMap(),
              status(false, true, QString(), QStringLiteral("paused_indefinitely")));
}

} // namespace
