// The settings table of an existing installation must read back as it was written: these
// tables hold texts exactly as earlier builds stored them.
#include "native/overlay_channel.h"
#include "services/settings/settings_codec.h"
#include "services/settings_service.h"
#include "services/storage_service.h"
#include "support/every_setting_changed.h"
#include "support/fake_clock.h"
#include "support/fake_overlay_host.h"
#include "support/temp_database.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

using namespace brevola;
using namespace brevola::test;
using namespace std::chrono_literals;

namespace {

using StoredTexts = std::map<std::string, std::string>; // key, stored text

// Every key, after a user changed every setting and paused for 90 minutes at
// 2025-03-14 09:26 (the calls are in SettersWriteTheTextsEarlierBuildsWrote).
const StoredTexts kEverythingChanged{
    {"flash_duration_ms", "150"},
    {"flash_position", "RND"},
    {"intensity", "Intense"},
    {"flash_font_size", "40.5"},
    {"active_hours_start", "22:30"},
    {"active_hours_end", "6:5"},
    {"active_days", "7,1,3"},
    {"perspective", "second_person"},
    {"user_name", " Zoë, \"Sam\" "},
    {"auto_pause_recording", "false"},
    {"start_at_login", "false"},
    {"theme", "light"},
    {"monitor_mode", "specific"},
    {"specific_monitor_index", "1"},
    {"tts_enabled", "true"},
    {"tts_voice", "confident"},
    {"tts_volume", "0.8"},
    {"smart_schedule_enabled", "false"},
    {"colour_rotation_enabled", "false"},
    {"font_rotation_enabled", "false"},
    {"audio_chime_enabled", "true"},
    {"text_background_enabled", "false"},
    {"device_token", "3f2504e0-4f89-41d3-9a0c-0305e82c3301"},
    {"onboarding_complete", "true"},
    {"selected_goals", "wealth,focus"},
    {"personal_context", "I run a bakery,\nwith commas"},
    {"locale", "de"},
    {"generation_provider", "own_server"},
    {"model_server_url", "http://localhost:11434"},
    {"model_server_model", "llama3.2"},
    {"is_paused", "true"},
    {"paused_until", "2025-03-14T10:56:00.000"},
};

// Whole tables of stored texts, each as one installation might hold them; keys an installation
// lacks are never written, so loading must cope with a partial table. The second covers range ends
// such as 64.0, 0.0 and hours 0:0 to 23:59, no active day, empty locale and goals, and an ended
// pause; the third fractional numbers and a pause with no end.
const struct {
    const char* name;
    StoredTexts texts;
} kInstallations[] = {
    {"every setting changed", kEverythingChanged},
    {"range ends, no day chosen, resumed after a pause",
     {
         {"device_token", "df5ab2eb-a6d1-4c4c-b78f-740ce3c4d678"},
         {"flash_duration_ms", "25"},
         {"flash_font_size", "64.0"},
         {"tts_volume", "0.0"},
         {"tts_voice", "system"},
         {"active_hours_start", "0:0"},
         {"active_hours_end", "23:59"},
         {"active_days", ""},
         {"monitor_mode", "all"},
         {"locale", ""},
         {"selected_goals", ""},
         {"flash_position", "TL"},
         {"is_paused", "false"},
         {"paused_until", ""},
     }},
    {"fractions, paused until resumed",
     {
         {"device_token", "11b8bd19-00a2-4303-bed5-d6842db125fe"},
         {"tts_volume", "0.35"},
         {"flash_font_size", "20.25"},
         {"active_hours_start", "9:0"},
         {"active_hours_end", "18:0"},
         {"is_paused", "true"},
         {"paused_until", ""},
     }},
};

// Converts UTF-8 texts, such as a user name holding a non-ASCII letter, into QString.
QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Like the service fixture but holding no service, so each test builds its own and chooses whether
// it is loaded.
struct SettingsStorage : ::testing::Test {
    TempDatabase file;
    FakeClock clock{localTime(2025, 3, 14, 9, 26)};
    StorageService storage{clock};
    FakeOverlayHost host;
    OverlayChannel overlay{host.libraryChannel()};

    void SetUp() override {
        storage.initialize(file.path());
        // Both host methods that loading and setters call are primed to succeed.
        host.answer("setMonitorMode", true);
        host.answer("setLaunchAtLogin", true);
    }

    void store(const StoredTexts& texts) {
        for (const auto& [key, value] : texts)
            storage.setSetting(text(key), text(value));
    }
    // Snapshots every row into an ordered std::map so a whole table compares in one EXPECT_EQ
    // regardless of write order.
    StoredTexts table() {
        StoredTexts texts;
        const QMap<QString, QString> rows = storage.getAllSettings();
        for (auto row = rows.begin(); row != rows.end(); ++row)
            texts[row.key().toStdString()] = row.value().toStdString();
        return texts;
    }
    // Stores one text and reads it back through loading and writing.
    QString readBack(const QString& key, const QString& stored) {
        storage.setSetting(key, stored);
        // Decodes the full table and encodes it again through the codec alone, without a service
        // or host; the value returned is what a later write would store for the key.
        return SettingsCodec::encode(SettingsCodec::decode(storage.getAllSettings())).value(key);
    }
};

} // namespace

// Every stored text must come back byte for byte from decoding and encoding, and loading must
// leave the table exactly as it was, adding no default keys; every installation holds a device
// token, so loading has none to create.
TEST_F(SettingsStorage, EveryStoredTextReadsBackAndWritesBackUnchanged) {
    for (const auto& installation : kInstallations) {
        SCOPED_TRACE(installation.name);
        // Installations hold different keys, so the table is emptied before each.
        file.exec({QStringLiteral("DELETE FROM settings")});
        store(installation.texts);

        const QMap<QString, QString> written =
            SettingsCodec::encode(SettingsCodec::decode(storage.getAllSettings()));
        // Only the installation's own keys are compared here, since encode produces a text for
        // every key.
        for (const auto& [key, value] : installation.texts)
            EXPECT_EQ(written.value(text(key)).toStdString(), value) << key;

        // Loading makes no write of its own when the device token is there.
        SettingsService service{storage, overlay, clock};
        brevola::test::waitFor(service.loadSettings());
        EXPECT_EQ(table(), installation.texts);
    }
}

// A new setting needs its text in the tables above, or nothing checks how it is stored.
TEST(SettingsKeys, TheFullInstallationHoldsEveryKey) {
    std::set<std::string> keys;
    // Encoding a default AppSettings lists every key the codec writes.
    for (const QString& key : SettingsCodec::encode({}).keys())
        keys.insert(key.toStdString());
    std::set<std::string> covered;
    for (const auto& [key, value] : kEverythingChanged)
        covered.insert(key);
    // Set equality fails both for a codec key missing from kEverythingChanged and for an entry
    // there that the codec no longer writes.
    EXPECT_EQ(keys, covered);
}

TEST_F(SettingsStorage, SettersWriteTheTextsEarlierBuildsWrote) {
    SettingsService service{storage, overlay, clock};
    brevola::test::waitFor(service.loadSettings());
    brevola::test::changeEverySetting(service);
    service.setLocale(QStringLiteral("de"));
    // The provider URL is given with surrounding spaces and is stored trimmed.
    service.setGenerationProvider({GenerationProviderKind::ownServer,
                                   QStringLiteral(" http://localhost:11434 "),
                                   QStringLiteral("llama3.2")});
    // Pausing 90 minutes from the clock's 9:26 gives the 10:56 end expected in the table.
    service.pause(90min);
    EXPECT_EQ(table(), kEverythingChanged);
}

// Stored values are clamped when read, and the clamped value is what a write stores. Worked: a
// font size of 0.5 reads as 18 and is written as 18.0; a monitor index of 64 comes back as 63, so
// indexes run 0 to 63; a duration beyond the 32-bit range still ends at 2000.
TEST_F(SettingsStorage, StoredNumbersOutsideTheirRangeComeBackAtTheNearestEnd) {
    const struct {
        const char* key;
        const char* stored;
        const char* writtenBack;
    } rows[] = {
        {"flash_duration_ms", "-1", "10"},
        {"flash_duration_ms", "2001", "2000"},
        {"flash_duration_ms", "99999999999", "2000"},
        {"flash_font_size", "0.5", "18.0"},
        {"flash_font_size", "1e308", "64.0"},
        {"tts_volume", "-1e-9", "0.0"},
        {"tts_volume", "7", "1.0"},
        {"specific_monitor_index", "-2147483648", "0"},
        {"specific_monitor_index", "64", "63"},
        {"active_hours_start", "99999999:99999999", "23:59"},
        {"active_hours_end", "-5:-1", "0:0"},
        {"active_days", "0,99999999999,3", "1,7,3"},
        // Numbers that are no numbers fall back as a missing key does.
        {"flash_font_size", "inf", "32.0"},
        {"tts_volume", "nan", "0.5"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.key) + " = " + row.stored);
        // Each row overwrites one key, so earlier rows do not affect the key checked.
        EXPECT_EQ(readBack(row.key, row.stored), QLatin1String(row.writtenBack));
    }
}

TEST_F(SettingsStorage, SettersKeepNumbersWithinTheRangeLoadingKeeps) {
    // The service is never loaded here; its setters clamp on their own to the same ranges loading
    // uses.
    SettingsService service{storage, overlay, clock};
    const struct {
        const char* name;
        std::function<void()> set;
        const char* key;
        const char* stored;
    } rows[] = {
        {"duration too short", [&] { service.setFlashDuration(5); }, "flash_duration_ms", "10"},
        {"duration too long", [&] { service.setFlashDuration(60000); }, "flash_duration_ms",
         "2000"},
        {"font too small", [&] { service.setFlashFontSize(10); }, "flash_font_size", "18.0"},
        {"font too large", [&] { service.setFlashFontSize(80); }, "flash_font_size", "64.0"},
        {"volume too loud", [&] { service.setTTSVolume(1.5); }, "tts_volume", "1.0"},
        {"display index too high",
         [&] { brevola::test::waitFor(service.setMonitorMode(MonitorMode::specific, 99)); },
         "specific_monitor_index", "63"},
        {"display index negative",
         [&] { brevola::test::waitFor(service.setMonitorMode(MonitorMode::specific, -1)); },
         "specific_monitor_index", "0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.set();
        // operator[] yields an empty text for an absent key, so a setter that wrote nothing fails
        // with a readable mismatch.
        EXPECT_EQ(table()[row.key], row.stored);
    }
    // The host receives the clamped index 0 as well, not the -1 given.
    EXPECT_EQ(host.argumentsOf("setMonitorMode").last(),
              (QVariantMap{{"mode", "specific"}, {"monitorIndex", qint64(0)}}));
}

// An empty active-day list is stored and read back as empty instead of falling back to the default
// days, and with no active day nothing is displayed.
TEST_F(SettingsStorage, NoActiveDayStaysNoActiveDayAfterARestart) {
    SettingsService service{storage, overlay, clock};
    brevola::test::waitFor(service.loadSettings());
    service.setActiveDays({});

    SettingsService restarted{storage, overlay, clock};
    brevola::test::waitFor(restarted.loadSettings());
    EXPECT_TRUE(restarted.settings().activeDays.isEmpty());
    EXPECT_FALSE(restarted.settings().shouldDisplayAffirmations(clock));
}
