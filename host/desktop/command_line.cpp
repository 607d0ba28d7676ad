#include "host/desktop/command_line.h"

#include "channel/desktop_ids.h"

#include <QRegularExpression>

#include <array>

namespace brevola::host {
namespace {

const QString kDescription =
    QStringLiteral("Brevola flashes your own short affirmations on screen while you work.\n"
                   "Without a command it starts, or brings the running Brevola forward.\n"
                   "\n"
                   "Commands, for the running Brevola:\n"
                   "  pause 15m|1h|tomorrow|forever  Pause flashing (any <n>m or <n>h works too)\n"
                   "  resume                         Resume flashing\n"
                   "  status [--json]                Tell whether flashes are coming, and why not\n"
                   "  show                           Bring the window forward\n"
                   "  settings                       Bring the window forward on its settings\n"
                   "  quit                           Quit Brevola");

// Qt's own options for any Qt program, which QApplication takes for itself.
constexpr std::array kQtValueOptions{
    "platform", "platformpluginpath", "platformtheme", "plugin",
    "style",    "stylesheet",         "session",       "display",
    "name",     "qwindowgeometry",    "qwindowtitle",  "qwindowicon"};
constexpr std::array kQtFlagOptions{"reverse"};

CommandLine invalid(const QString& error) {
    CommandLine command;
    command.action = CommandLine::Action::invalid;
    command.error = error;
    return command;
}

} // namespace

CommandLineParser::CommandLineParser()
    : json_(QStringLiteral("json"), QStringLiteral("With status: print the status as JSON.")) {
    parser_.setApplicationDescription(kDescription);
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.addHelpOption();
    parser_.addVersionOption();
    parser_.addOption(json_);
    for (const char* name : kQtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser_.addOption(option);
    }
    for (const char* name : kQtFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser_.addOption(option);
    }
    parser_.addPositionalArgument(QStringLiteral("command"),
                                  QStringLiteral("One of the commands above."),
                                  QStringLiteral("[command]"));
}

std::optional<int> CommandLineParser::pauseMinutes(const QString& length) {
    if (length == QLatin1String("forever"))
        return 0;
    static const QRegularExpression amount(QStringLiteral("^([0-9]{1,6})([mh])$"));
    const QRegularExpressionMatch match = amount.match(length);
    if (!match.hasMatch())
        return std::nullopt;
    const int count = match.captured(1).toInt();
    const int minutes = match.captured(2) == QLatin1String("h") ? count * 60 : count;
    if (minutes < 1 || minutes > desktop::kMaxPauseMinutes)
        return std::nullopt;
    return minutes;
}

CommandLine CommandLineParser::parse(const QStringList& arguments) {
    if (!parser_.parse(arguments))
        return invalid(parser_.errorText());
    CommandLine command;
    if (parser_.isSet(QStringLiteral("help")) || parser_.isSet(QStringLiteral("help-all"))) {
        command.action = CommandLine::Action::help;
        return command;
    }
    if (parser_.isSet(QStringLiteral("version"))) {
        command.action = CommandLine::Action::version;
        return command;
    }

    const QStringList words = parser_.positionalArguments();
    const QString name = words.value(0);
    const qsizetype expectedWords = name == QLatin1String("pause") ? 2 : (name.isEmpty() ? 0 : 1);
    if (name.isEmpty())
        command.action = CommandLine::Action::start;
    else if (name == QLatin1String("pause"))
        command.action = CommandLine::Action::pause;
    else if (name == QLatin1String("resume"))
        command.action = CommandLine::Action::resume;
    else if (name == QLatin1String("status"))
        command.action = CommandLine::Action::status;
    else if (name == QLatin1String("show"))
        command.action = CommandLine::Action::show;
    else if (name == QLatin1String("settings"))
        command.action = CommandLine::Action::settings;
    else if (name == QLatin1String("quit"))
        command.action = CommandLine::Action::quit;
    else
        return invalid(QStringLiteral("Unknown command \"%1\".").arg(name));

    if (command.action == CommandLine::Action::pause && words.size() < 2)
        return invalid(QStringLiteral("Say how long to pause: 15m, 1h, tomorrow or forever."));
    if (words.size() > expectedWords)
        return invalid(QStringLiteral("Unexpected \"%1\" after \"%2\".").arg(words.last(), name));
    command.json = parser_.isSet(json_);
    if (command.json && command.action != CommandLine::Action::status)
        return invalid(QStringLiteral("--json goes with the status command."));

    if (command.action == CommandLine::Action::pause) {
        const QString length = words.at(1);
        if (length == QLatin1String("tomorrow"))
            command.pauseUntilTomorrow = true;
        else if (const std::optional<int> minutes = pauseMinutes(length))
            command.pauseMinutes = minutes;
        else
            return invalid(
                QStringLiteral("Cannot pause for \"%1\": say 15m, 1h, tomorrow or forever "
                               "(at most %2 minutes).")
                    .arg(length)
                    .arg(desktop::kMaxPauseMinutes));
    }
    return command;
}

} // namespace brevola::host
