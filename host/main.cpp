#include "build_settings.h"
#include "core/logging.h"
#include "host/app_delegate.h"
#include "host/desktop/command_line.h"
#include "host/desktop/control_client.h"
#include "host/main_window.h"
#include "host/platform/host_platform.h"
#include "host/platform/window_system.h"
#include "host/single_instance.h"

#include "channel/desktop_ids.h"
#include "core/local_time_zone.h"
#include "main.h"

#include <QApplication>
#include <QDBusConnection>
#include <QIcon>
#include <QMessageBox>
#include <QTextStream>
#include <QTimer>

namespace {

// The library's entry point runs on its own; a failure past the guarded loading steps
// ends it without a screen, and is reported here rather than lost.
QCoro::Task<void> startLibrary(brevola::HostBinding binding) {
    try {
        co_await brevola::runBrevola(binding);
    } catch (const std::exception& failure) {
        qCCritical(brevola::lcHost).noquote()
            << "[AppDelegate] Brevola stopped during start-up:" << failure.what();
    }
}

constexpr int kUsageError = 2;

void setIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral("Brevola"));
    QCoreApplication::setOrganizationName(QStringLiteral("Brevola"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BREVOLA_VERSION));
}

// A command for the running copy, or help, version and usage errors: no window, so no
// display is needed.
int runCommand(int argc, char* argv[], const brevola::host::CommandLineParser& parser,
               const brevola::host::CommandLine& command) {
    using brevola::host::CommandLine;
    QCoreApplication app(argc, argv);
    setIdentity();
    QTextStream out(stdout);
    QTextStream err(stderr);
    switch (command.action) {
    case CommandLine::Action::help:
        out << parser.helpText();
        return 0;
    case CommandLine::Action::version:
        out << "Brevola " << QCoreApplication::applicationVersion() << Qt::endl;
        return 0;
    case CommandLine::Action::invalid:
        err << "brevola: " << command.error << Qt::endl << "Try \"brevola --help\"." << Qt::endl;
        return kUsageError;
    default:
        return brevola::host::ControlClient(QDBusConnection::sessionBus(), out, err).run(command);
    }
}

int runProgram(int argc, char* argv[]) {
    using namespace brevola::host;

    QApplication app(argc, argv);
    setIdentity();
    QApplication::setDesktopFileName(brevola::desktop::kApplicationId);
    // Closing the window leaves the program running in the tray.
    QApplication::setQuitOnLastWindowClosed(false);

    // A copy already running in this session comes forward instead: over the session
    // bus first, through the local socket where there is no bus.
    QTextStream err(stderr);
    if (ControlClient(QDBusConnection::sessionBus(), err, err).activateRunningCopy())
        return 0;
    SingleInstance instance;
    if (!instance.claim()) {
        const QString refusal = instance.refusalText();
        if (refusal.isEmpty())
            return 0;
        // Leaving without a word would look like a start that failed for no reason.
        if (!instance.dataHeldElsewhere())
            qCWarning(brevola::lcHost).noquote()
                << "[SingleInstance] The running copy is not responding";
        QMessageBox::warning(nullptr, QStringLiteral("Brevola"), refusal);
        return 1;
    }

    MainWindow window;
    // Launchers match the window to the desktop entry by its class; a window made again
    // after closing to the tray is named again.
    const auto nameWindow = [&window] { setWindowClass(window, brevola::desktop::kApplicationId); };
    QObject::connect(&window, &MainWindow::nativeWindowCreated, &window, nameWindow);
    nameWindow();
    AppDelegate delegate(&window);
    QObject::connect(&instance, &SingleInstance::activationRequested, &delegate,
                     &AppDelegate::applicationShouldHandleReopen);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/brevola.png")));

    // Launching has finished once the event loop runs: the overlay channel is served
    // before the library makes its first call on it.
    QTimer::singleShot(0, &delegate, [&delegate] {
        delegate.applicationDidFinishLaunching();
        startLibrary(delegate.hostBinding());
    });
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[]) {
    brevola::host::CommandLineParser parser;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const brevola::host::CommandLine command = parser.parse(arguments);
    if (!command.startsProgram())
        return runCommand(argc, argv, parser, command);

    if (!brevola::host::preparePlatformEnvironment())
        return 1;
    brevola::pinLocalTimeZone();
    return runProgram(argc, argv);
}
