#include "channel/desktop_ids.h"
#include "host/desktop/command_line.h"
#include "host/desktop/status_report.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <ostream>

using namespace brevola::host;
using Action = CommandLine::Action;

namespace {

struct ParseRow {
    const char* line;
    Action action;
    std::optional<int> minutes = std::nullopt;
    bool tomorrow = false;
    bool json = false;
};

void PrintTo(const ParseRow& row, std::ostream* out) {
    *out << row.line;
}

class ParsesCommands : public ::testing::TestWithParam<ParseRow> {};

TEST_P(ParsesCommands, IntoTheirAction) {
    const ParseRow& row = GetParam();
    CommandLineParser parser;
    const CommandLine command =
        parser.parse(QString::fromLatin1(row.line).split(u' ', Qt::SkipEmptyParts));
    EXPECT_EQ(command.action, row.action) << command.error.toStdString();
    EXPECT_EQ(command.pauseMinutes, row.minutes);
    EXPECT_EQ(command.pauseUntilTomorrow, row.tomorrow);
    EXPECT_EQ(command.json, row.json);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, ParsesCommands,
    ::testing::Values(
        ParseRow{"brevola", Action::start},
        // Qt's own options still reach QApplication.
        ParseRow{"brevola -platform xcb -style Fusion", Action::start},
        ParseRow{"brevola pause 15m", Action::pause, 15},
        ParseRow{"brevola pause 1h", Action::pause, 60},
        ParseRow{"brevola pause 90m", Action::pause, 90},
        ParseRow{"brevola pause 8760h", Action::pause, 525600},
        ParseRow{"brevola pause forever", Action::pause, 0},
        ParseRow{"brevola pause tomorrow", Action::pause, std::nullopt, true},
        ParseRow{"brevola resume", Action::resume}, ParseRow{"brevola status", Action::status},
        ParseRow{"brevola status --json", Action::status, std::nullopt, false, true},
        ParseRow{"brevola --json status", Action::status, std::nullopt, false, true},
        ParseRow{"brevola show", Action::show}, ParseRow{"brevola settings", Action::settings},
        ParseRow{"brevola quit", Action::quit}, ParseRow{"brevola --help", Action::help},
        ParseRow{"brevola -h", Action::help}, ParseRow{"brevola --version", Action::version}));

struct RefusedRow {
    const char* line;
    const char* says;
};

void PrintTo(const RefusedRow& row, std::ostream* out) {
    *out << row.line;
}

class RefusesCommands : public ::testing::TestWithParam<RefusedRow> {};

TEST_P(RefusesCommands, WithAReason) {
    CommandLineParser parser;
    const CommandLine command =
        parser.parse(QString::fromLatin1(GetParam().line).split(u' ', Qt::SkipEmptyParts));
    EXPECT_EQ(command.action, Action::invalid);
    EXPECT_TRUE(command.error.contains(QString::fromUtf8(GetParam().says)))
        << command.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, RefusesCommands,
    ::testing::Values(RefusedRow{"brevola pause", "how long"},
                      RefusedRow{"brevola pause 0m", "Cannot pause for \"0m\""},
                      RefusedRow{"brevola pause 15", "Cannot pause for \"15\""},
                      RefusedRow{"brevola pause -5m", "Unknown option"},
                      RefusedRow{"brevola pause 8761h", "at most 525600 minutes"},
                      RefusedRow{"brevola pause 99999999m", "Cannot pause"},
                      RefusedRow{"brevola pause 15m now", "Unexpected \"now\""},
                      RefusedRow{"brevola resume now", "Unexpected \"now\""},
                      RefusedRow{"brevola sleep", "Unknown command \"sleep\""},
                      RefusedRow{"brevola pause 1h --json", "--json goes with the status"},
                      RefusedRow{"brevola --jsno", "Unknown option 'jsno'"}));

namespace property = brevola::desktop::property;

QVariantMap status(bool active, bool paused, const QString& until, const QString& reason) {
    return {{property::kActive, active},
            {property::kPaused, paused},
            {property::kPausedUntil, until},
            {property::kReason, reason}};
}

TEST(StatusReport, OneLineForPeopleAndJsonForScripts) {
    struct Row {
        QVariantMap properties;
        const char* text;
        const char* json;
    };
    const std::vector<Row> rows = {
        {status(true, false, "", ""), "Active: affirmations are flashing",
         R"({"active":true,"paused":false,"paused_until":null,"reason":null})"},
        {status(false, true, "2025-03-10T10:15:00.000", "paused_with_timer"),
         "Paused until 2025-03-10 10:15",
         R"({"active":false,"paused":true,"paused_until":"2025-03-10T10:15:00.000","reason":"paused_with_timer"})"},
        {status(false, true, "", "paused_indefinitely"), "Paused until resumed",
         R"({"active":false,"paused":true,"paused_until":null,"reason":"paused_indefinitely"})"},
        {status(false, true, "", "screen_recording"), "Not flashing: screen sharing detected",
         R"({"active":false,"paused":true,"paused_until":null,"reason":"screen_recording"})"},
        {status(false, false, "", "outside_active_hours"), "Not flashing: outside the active hours",
         R"({"active":false,"paused":false,"paused_until":null,"reason":"outside_active_hours"})"},
        {status(false, false, "", "inactive_weekday"), "Not flashing: not an active day",
         R"({"active":false,"paused":false,"paused_until":null,"reason":"inactive_weekday"})"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(statusText(row.properties), QString::fromUtf8(row.text));
        EXPECT_EQ(statusJson(row.properties), QByteArray(row.json));
    }
}

} // namespace
