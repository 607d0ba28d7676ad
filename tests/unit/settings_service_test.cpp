/*
 * Exercises SettingsService against a real temporary settings table, a fake clock and a fake
 * overlay host. Each test builds or reloads a service, drives its setters, and checks three things
 * together: the in-memory AppSettings, the text rows left in the table, and the calls the host
 * recorded. A second service built over the same storage plays the part of a restart, since
 * loading reads only the table. The changed signal is counted to pin down when notification
 * happens relative to writes and host calls.
 */
#include "native/overlay_channel.h"
#include "services/settings_service.h"
#include "services/storage_service.h"
#include "support/every_setting_changed.h"
#include "support/fake_clock.h"
#include "support/fake_overlay_host.h"
#include "support/temp_database.h"
#include "support/wait_for.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <functional>
#include <vector>

using namespace brevola;
using namespace brevola::test;
using namespace std::chrono_literals;

namespace {

// Members are constructed in declaration order, so the clock exists before storage takes it, and
// storage and overlay exist before the service that holds them; moving a member above what it
// depends on would hand it an unconstructed object.
struct SettingsFixture : ::testing::Test {
    TempDatabase file;
    FakeClock clock{localTime(2025, 3, 14, 9, 26)};
    StorageService storage{clock};
    FakeOverlayHost host;
    OverlayChannel overlay{host.libraryChannel()};
    SettingsService service{storage, overlay, clock};
    // Counts every changed signal of the fixture's service from SetUp on; tests reset it when only
    // later notifications matter.
    int notifications = 0;

    void SetUp() override {
        // Storage must be opened on the temporary file before any service loads or writes.
        storage.initialize(file.path());
        // Both host methods that loading and setters call are primed to succeed; tests that want a
        // failure replace the answer with refuse.
        host.answer("setMonitorMode", true);
        host.answer("setLaunchAtLogin", true);
        // Connected before any load, so the notification from loading is counted too.
        QObject::connect(&service, &SettingsService::changed, [this] { ++notifications; });
    }

    // Blocks until the load task finishes, so everything after it sees loaded settings and the
    // host calls loading made.
    void load(SettingsService& target) { brevola::test::waitFor(target.loadSettings()); }
    // Reads the raw text row straight from the file; COALESCE turns an absent row into the text
    // missing, so a missing key is told apart from an empty value.
    QVariant stored(const QString& key) {
        return file.scalar(
            QStringLiteral(
                "SELECT COALESCE((SELECT value FROM settings WHERE key = '%1'), 'missing')")
                .arg(key));
    }
    // Writes through StorageService, the same path the service uses, so rows look as the service
    // would leave them.
    void store(const QString& key, const QString& value) { storage.setSetting(key, value); }
};

} // namespace

TEST_F(SettingsFixture, EmptyTableLoadsTheNewUserValuesAndMakesADeviceToken) {
    load(service);
    const AppSettings& s = service.settings();
    // The device token is random, so it is copied from the result; every other field must equal
    // the defaults apart from the active hours and days a new user starts with.
    AppSettings expected = AppSettings{}.copyWith({.activeHoursStart = TimeOfDay{9, 0},
                                                   .activeHoursEnd = TimeOfDay{18, 0},
                                                   .activeDays = QList<int>{1, 2, 3, 4, 5},
                                                   .deviceToken = s.deviceToken});
    EXPECT_EQ(s, expected);
    EXPECT_EQ(service.locale(), std::nullopt);
    EXPECT_TRUE(service.selectedGoals().isEmpty());
    EXPECT_TRUE(service.personalContext().isEmpty());

    // Checks the token has the shape of a random UUID: lowercase hex, the version digit 4 and a
    // variant digit of 8, 9, a or b.
    static const QRegularExpression uuidV4(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    EXPECT_TRUE(uuidV4.match(s.deviceToken).hasMatch()) << s.deviceToken.toStdString();
    // The generated token is written to the table at once, and getDeviceToken returns the same
    // value.
    EXPECT_EQ(stored("device_token").toString(), s.deviceToken);
    EXPECT_EQ(service.getDeviceToken(), s.deviceToken);

    // Loading pushes the monitor mode to the host once; with no stored mode it sends primary and
    // no index.
    EXPECT_EQ(host.argumentsOf("setMonitorMode"),
              (QList<QVariant>{QVariantMap{{"mode", "primary"}}}));
    EXPECT_EQ(notifications, 1);

    // A second start keeps the token.
    SettingsService again{storage, overlay, clock};
    // A second service over the same table finds the stored token and keeps it instead of
    // generating another.
    load(again);
    EXPECT_EQ(again.settings().deviceToken, s.deviceToken);
}

TEST_F(SettingsFixture, OddStoredValuesFallBackKeyByKey) {
    const std::pair<const char*, const char*> rows[] = {
        {"intensity", "medium"},
        {"theme", "system"},
        {"active_days", "1, 3,x"},
        {"active_hours_start", "9"},
        {"active_hours_end", "17:5"},
        {"flash_font_size", "big"},
        {"flash_duration_ms", "1.5"},
        {"flash_position", "mc"},
        {"perspective", "Second Person"},
        {"monitor_mode", "specific"},
        {"specific_monitor_index", "2"},
        {"auto_pause_recording", "FALSE"},
        {"tts_enabled", "True"},
        {"tts_voice", "Calm"},
        {"tts_volume", "nan"},
        {"is_paused", "true"},
        {"paused_until", "soon"},
        {"selected_goals", " focus, ,health ,"},
        {"locale", ""},
        {"device_token", ""},
    };
    for (const auto& [key, value] : rows)
        store(key, value);
    load(service);

    const AppSettings& s = service.settings();
    EXPECT_EQ(s.intensity, Intensity::medium);
    EXPECT_EQ(s.themeMode, ThemeMode::dark);
    EXPECT_EQ(s.activeDays, (QList<int>{1, 3, 1}));
    EXPECT_EQ(s.activeHoursStart, (TimeOfDay{9, 0}));
    EXPECT_EQ(s.activeHoursEnd, (TimeOfDay{17, 5}));
    EXPECT_EQ(s.flashFontSize, 32.0);
    EXPECT_EQ(s.flashDurationMs, 500);
    EXPECT_EQ(s.flashPosition, FlashPosition::middleCenter);
    // The perspective text must match exactly; Second Person with a space and capitals reads as
    // first person.
    EXPECT_EQ(s.perspective, Perspective::firstPerson);
    EXPECT_EQ(s.monitorMode, MonitorMode::specific);
    EXPECT_EQ(s.specificMonitorIndex, 2);
    // Booleans are matched by exact case: FALSE and True are not understood and the defaults
    // apply, so auto pause stays on and speech stays off.
    EXPECT_TRUE(s.autoPauseRecording);
    EXPECT_FALSE(s.ttsEnabled);
    EXPECT_EQ(s.ttsVoice, TTSVoice::whisper);
    EXPECT_EQ(s.ttsVolume, 0.5);
    // An unreadable pause end leaves the pause itself in force with no end, so it lasts until
    // resumed.
    EXPECT_TRUE(s.isPaused);
    EXPECT_EQ(s.pausedUntil, std::nullopt);
    // Goals are trimmed and empty entries dropped.
    EXPECT_EQ(service.selectedGoals(), (QStringList{"focus", "health"}));
    // An empty locale reads as no locale, and an empty device token is replaced by a new one.
    EXPECT_EQ(service.locale(), std::nullopt);
    EXPECT_FALSE(s.deviceToken.isEmpty());
    // The stored specific mode and index reach the host, the index sent as a 64-bit integer.
    EXPECT_EQ(host.argumentsOf("setMonitorMode"),
              (QList<QVariant>{QVariantMap{{"mode", "specific"}, {"monitorIndex", qint64(2)}}}));
}

// Out-of-range numbers are clamped to the nearest end rather than falling back. Worked: start
// 99999999:99999999 clamps hours and minutes separately to 23:59, end -5:-1 to 0:0, and days 0 and
// 99999999999 become 1 and 7 around the valid 3; duration is held to 10..2000 ms, font size to
// 18..64, volume to 0..1, and a negative monitor index rises to 0.
TEST_F(SettingsFixture, StoredNumbersAreKeptWithinTheirMeaningfulRange) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> rows;
        std::function<void(const AppSettings&)> check;
    };
    const Case cases[] = {
        {"huge",
         {{"active_hours_start", "99999999:99999999"},
          {"active_hours_end", "-5:-1"},
          {"flash_duration_ms", "2147483647"},
          {"flash_font_size", "1e308"},
          {"tts_volume", "7"},
          {"specific_monitor_index", "-2147483648"},
          {"active_days", "0,99999999999,3"}},
         [](const AppSettings& s) {
             EXPECT_EQ(s.activeHoursStart, (TimeOfDay{23, 59}));
             EXPECT_EQ(s.activeHoursEnd, (TimeOfDay{0, 0}));
             EXPECT_EQ(s.flashDurationMs, 2000);
             EXPECT_EQ(s.flashFontSize, 64.0);
             EXPECT_EQ(s.ttsVolume, 1.0);
             EXPECT_EQ(s.specificMonitorIndex, 0);
             EXPECT_EQ(s.activeDays, (QList<int>{1, 7, 3}));
         }},
        {"tiny",
         {{"flash_duration_ms", "-1"}, {"flash_font_size", "0.5"}, {"tts_volume", "-1e-9"}},
         [](const AppSettings& s) {
             EXPECT_EQ(s.flashDurationMs, 10);
             EXPECT_EQ(s.flashFontSize, 18.0);
             EXPECT_EQ(s.ttsVolume, 0.0);
         }},
    };
    // Rows from the huge case stay in the table while the tiny case runs; tiny only checks the
    // keys it overwrites.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [key, value] : c.rows)
            store(key, value);
        // A fresh service per case, since loading reads the table as it is at that moment.
        SettingsService loaded{storage, overlay, clock};
        load(loaded);
        c.check(loaded.settings());
    }
}

TEST_F(SettingsFixture, EverySetterSurvivesARestart) {
    load(service);
    brevola::test::changeEverySetting(service);
    service.setLocale(QStringLiteral("de"));
    service.pause(90min);
    // changeEverySetting, setLocale and pause make 26 changes, each notifying once, after the one
    // notification from loading.
    EXPECT_EQ(notifications, 1 + 26);

    SettingsService restarted{storage, overlay, clock};
    load(restarted);
    // The restarted service must read back exactly the settings the first one held.
    EXPECT_EQ(restarted.settings(), service.settings());
    EXPECT_EQ(restarted.locale(), QStringLiteral("de"));
    EXPECT_EQ(restarted.selectedGoals(), (QStringList{"wealth", "focus"}));
    EXPECT_EQ(restarted.personalContext(), service.personalContext());
    // Stored texts keep their own forms: hours and minutes without zero padding, and enum texts
    // that differ from the C++ names.
    EXPECT_EQ(stored("active_hours_end").toString(), "6:5");
    EXPECT_EQ(stored("intensity").toString(), "Intense");
    EXPECT_EQ(stored("flash_position").toString(), "RND");
}

// Each setter clamps its value and stores the clamped number; whole numbers are written with one
// decimal, as 64.0, while fractions keep their digits, as 20.25. No load is needed before these
// setters.
TEST_F(SettingsFixture, LimitedValuesAreStoredAsLimited) {
    const struct {
        double given;
        double kept;
        const char* text;
    } fontSizes[] = {{80, 64, "64.0"}, {10, 18, "18.0"}, {32, 32, "32.0"}, {20.25, 20.25, "20.25"}},
      volumes[] = {{1.5, 1.0, "1.0"}, {-0.2, 0.0, "0.0"}, {0.35, 0.35, "0.35"}};
    for (const auto& c : fontSizes) {
        SCOPED_TRACE(c.given);
        service.setFlashFontSize(c.given);
        EXPECT_EQ(service.settings().flashFontSize, c.kept);
        EXPECT_EQ(stored("flash_font_size").toString(), QString::fromLatin1(c.text));
    }
    for (const auto& c : volumes) {
        SCOPED_TRACE(c.given);
        service.setTTSVolume(c.given);
        EXPECT_EQ(service.settings().ttsVolume, c.kept);
        EXPECT_EQ(stored("tts_volume").toString(), QString::fromLatin1(c.text));
    }
}

// NaN and both infinities are rejected outright: memory, the stored text and the changed count all
// stay as they were, rather than infinity being clamped to a range end.
TEST_F(SettingsFixture, NumbersThatAreNotNumbersChangeNothing) {
    service.setFlashFontSize(40);
    service.setTTSVolume(0.5);
    // The spy is attached after the two valid setters, so it counts only what the non-numbers
    // cause.
    QSignalSpy notices(&service, &SettingsService::changed);
    for (const double odd : {std::nan(""), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()}) {
        service.setFlashFontSize(odd);
        service.setTTSVolume(odd);
    }
    EXPECT_EQ(service.settings().flashFontSize, 40.0);
    EXPECT_EQ(service.settings().ttsVolume, 0.5);
    EXPECT_EQ(stored("flash_font_size").toString(), "40.0");
    EXPECT_EQ(stored("tts_volume").toString(), "0.5");
    EXPECT_EQ(notices.count(), 0);
}

// Host-backed setters work in a fixed order: memory and the table change before the returned task
// is awaited, the host is called while it runs, and changed is emitted only after the host call.
TEST_F(SettingsFixture, HostSettersChangeMemoryThenWriteThenCallTheHostThenNotify) {
    load(service);
    notifications = 0;
    qsizetype hostCallsAtNotification = -1;
    // Records how many host calls existed when changed fired, to prove the host call came first.
    QObject::connect(&service, &SettingsService::changed,
                     [&] { hostCallsAtNotification = host.calls.size(); });
    const qsizetype callsBefore = host.calls.size();

    auto task = service.setStartAtLogin(false);
    // Before the task is awaited, memory and the table already hold the new value but no
    // notification has gone out.
    EXPECT_FALSE(service.settings().startAtLogin);
    EXPECT_EQ(stored("start_at_login").toString(), "false");
    EXPECT_EQ(notifications, 0);
    brevola::test::waitFor(std::move(task));
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(hostCallsAtNotification, callsBefore + 1);
    EXPECT_EQ(host.argumentsOf("setLaunchAtLogin"),
              (QList<QVariant>{QVariantMap{{"enabled", false}}}));

    // A host that cannot register login items leaves the user's choice stored.
    host.refuse("setLaunchAtLogin", "UNSUPPORTED");
    // A refused host call still ends with the value kept in memory and the table and with a
    // notification, so the count reaches 2.
    brevola::test::waitFor(service.setStartAtLogin(true));
    EXPECT_TRUE(service.settings().startAtLogin);
    EXPECT_EQ(stored("start_at_login").toString(), "true");
    EXPECT_EQ(notifications, 2);
}

// reconcileLoginItem asks the host whether the login item is registered and calls setLaunchAtLogin
// only when the answer disagrees with the setting; a missing start_at_login row counts as on, and
// a null answer sends nothing.
TEST_F(SettingsFixture, StartUpMakesTheLoginItemAgreeWithTheSetting) {
    const struct {
        const char* name;
        std::optional<QString> stored; // none: a new installation, where it is on
        QVariant registered;           // the host's answer to getLaunchAtLogin
        QList<QVariant> sent;          // the setLaunchAtLogin calls that follow
    } rows[] = {
        {"on by default, no entry yet", std::nullopt, false, {QVariantMap{{"enabled", true}}}},
        {"on, entry missing", "true", false, {QVariantMap{{"enabled", true}}}},
        {"off, entry present", "false", true, {QVariantMap{{"enabled", false}}}},
        {"both on", "true", true, {}},
        {"both off", "false", false, {}},
        {"a host that cannot tell", "true", QVariant(), {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Rows share one table, so each first sets or deletes the stored value.
        if (row.stored)
            store("start_at_login", *row.stored);
        else
            file.exec({QStringLiteral("DELETE FROM settings WHERE key = 'start_at_login'")});
        SettingsService fresh(storage, overlay, clock);
        load(fresh);
        // The answer is primed after loading and the call log cleared, so only calls made by
        // reconciling are counted.
        host.answer("getLaunchAtLogin", row.registered);
        host.calls.clear();
        brevola::test::waitFor(fresh.reconcileLoginItem());
        EXPECT_EQ(host.argumentsOf("setLaunchAtLogin"), row.sent);
    }

    // When the host refuses the query itself, nothing is sent.
    host.refuse("getLaunchAtLogin", "UNSUPPORTED");
    host.calls.clear();
    brevola::test::waitFor(service.reconcileLoginItem());
    EXPECT_TRUE(host.argumentsOf("setLaunchAtLogin").isEmpty());
}

// setMonitorMode changes the stored index only when an index is passed; a call without one keeps
// and resends the stored index.
TEST_F(SettingsFixture, MonitorModeKeepsTheStoredIndexUnlessOneIsGiven) {
    store("specific_monitor_index", "3");
    load(service);
    host.calls.clear();

    brevola::test::waitFor(service.setMonitorMode(MonitorMode::all));
    EXPECT_EQ(stored("specific_monitor_index").toString(), "3");
    EXPECT_EQ(service.settings().specificMonitorIndex, 3);

    brevola::test::waitFor(service.setMonitorMode(MonitorMode::specific, 1));
    EXPECT_EQ(stored("specific_monitor_index").toString(), "1");
    // Specific with no index reuses the 1 stored by the previous call, which is why the host sees
    // index 1 twice.
    brevola::test::waitFor(service.setMonitorMode(MonitorMode::specific));

    EXPECT_EQ(host.argumentsOf("setMonitorMode"),
              (QList<QVariant>{QVariantMap{{"mode", "all"}},
                               QVariantMap{{"mode", "specific"}, {"monitorIndex", qint64(1)}},
                               QVariantMap{{"mode", "specific"}, {"monitorIndex", qint64(1)}}}));
    EXPECT_EQ(stored("monitor_mode").toString(), "specific");
}

TEST_F(SettingsFixture, PauseAndResumeSurviveARestart) {
    load(service);
    service.pause(15min);
    EXPECT_TRUE(service.settings().isPaused);
    EXPECT_EQ(service.settings().pausedUntil, clock.now().addSecs(15 * 60));
    // Pause ends are stored as local time text with milliseconds: the clock's 9:26 plus 15 minutes
    // gives 09:41:00.000.
    EXPECT_EQ(stored("paused_until").toString(), "2025-03-14T09:41:00.000");

    service.resume();
    EXPECT_FALSE(service.settings().isPaused);
    EXPECT_EQ(service.settings().pausedUntil, std::nullopt);
    EXPECT_EQ(stored("is_paused").toString(), "false");
    // Resuming writes the end as empty text rather than removing the row.
    EXPECT_EQ(stored("paused_until").toString(), "");

    // Pausing indefinitely straight after a timed pause must not keep the old end, or the
    // next start would resume by itself once that time has passed.
    service.pause(15min);
    service.pause();
    // An hour later the old 15-minute end lies in the past, so a kept end would have lifted the
    // pause.
    clock.advanceMs(60 * 60 * 1000);
    SettingsService restarted{storage, overlay, clock};
    load(restarted);
    EXPECT_TRUE(restarted.settings().isPaused);
    EXPECT_EQ(restarted.settings().pausedUntil, std::nullopt);
    EXPECT_FALSE(restarted.settings().shouldDisplayAffirmations(clock));
}

// Dropping the table makes the next write fail: the setter throws StorageError after memory has
// already changed, and changed is never emitted.
TEST_F(SettingsFixture, FailedWriteThrowsAfterChangingMemoryAndDoesNotNotify) {
    load(service);
    notifications = 0;
    file.exec({"DROP TABLE settings"});
    EXPECT_THROW(service.setIntensity(Intensity::high), StorageError);
    EXPECT_EQ(service.settings().intensity, Intensity::high);
    EXPECT_EQ(notifications, 0);
}

// Before any load getDeviceToken reads the row directly, giving empty text while none exists and
// the stored value once written.
TEST_F(SettingsFixture, DeviceTokenBeforeLoadingComesFromTheTable) {
    EXPECT_EQ(service.getDeviceToken(), "");
    store("device_token", "stored-token");
    EXPECT_EQ(service.getDeviceToken(), "stored-token");
}

TEST_F(SettingsFixture, PerspectiveFollowsTheCurrentSettings) {
    load(service);
    EXPECT_EQ(service.applyPerspective("I am calm"), "I am calm");
    service.setPerspective(Perspective::secondPerson);
    service.setUserName("Sam");
    EXPECT_EQ(service.applyPerspective("I am calm"), "Sam, you are calm");
}
