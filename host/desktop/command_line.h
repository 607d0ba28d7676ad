#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

namespace brevola::host {

// What the user asked for on the command line.
struct CommandLine {
    enum class Action {
        start,
        pause,
        resume,
        status,
        show,
        settings,
        quit,
        help,
        version,
        invalid
    };

    Action action = Action::start;
    // pause: minutes, 0 until resumed; none with untilTomorrow.
    std::optional<int> pauseMinutes;
    bool pauseUntilTomorrow = false;
    // status
    bool json = false;
    // invalid: what was wrong, for the user.
    QString error;

    // Every action but start talks to the running copy or only prints.
    bool startsProgram() const { return action == Action::start; }
};

// brevola [pause 15m|1h|tomorrow|forever | resume | status [--json] | show | settings | quit]
// Parsing needs no application object; the help text does.
class CommandLineParser {
public:
    CommandLineParser();

    CommandLine parse(const QStringList& arguments);
    QString helpText() const { return parser_.helpText(); }

    // "15m", "90m", "1h", "2h", "forever" (0): minutes; none for anything else.
    static std::optional<int> pauseMinutes(const QString& length);

private:
    QCommandLineParser parser_;
    QCommandLineOption json_;
};

} // namespace brevola::host
