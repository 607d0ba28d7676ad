#include "host/app_delegate.h"
#include "host/host_platform.h"
#include "host/main_window.h"
#include "host/single_instance.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    using namespace brevola::host;

    preparePlatformEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brevola"));
    QApplication::setOrganizationName(QStringLiteral("Brevola"));
    QApplication::setDesktopFileName(QStringLiteral("brevola"));
    // Closing the window leaves the program running in the tray.
    QApplication::setQuitOnLastWindowClosed(false);

    SingleInstance instance;
    if (!instance.claim())
        return 0;

    MainWindow window;
    AppDelegate delegate(&window);
    QObject::connect(&instance, &SingleInstance::activationRequested, &delegate,
                     &AppDelegate::applicationShouldHandleReopen);
    window.show();
    // The library's entry point fills the window through delegate.hostBinding().

    // Launching has finished once the event loop runs.
    QTimer::singleShot(0, &delegate, &AppDelegate::applicationDidFinishLaunching);
    return QApplication::exec();
}
