#pragma once

#include <QByteArray>
#include <QString>

namespace brevola::host {

// What decides which Qt platform the program runs on, read before the QApplication exists.
struct PlatformEnvironment {
    QByteArray display;            // DISPLAY
    bool displayReachable = false; // an X server answers on DISPLAY
    QByteArray waylandDisplay;     // WAYLAND_DISPLAY
    bool waylandReachable = false; // a compositor answers on WAYLAND_DISPLAY
    QByteArray sessionType;        // XDG_SESSION_TYPE: only reported, never decisive
    QByteArray chosenPlatform;     // QT_QPA_PLATFORM as the user set it
    bool waylandPluginInstalled = false;
};

// The Qt platform to run on and why; an empty platform means the program cannot show a
// window here, and `reason` then says what is missing.
struct PlatformChoice {
    QByteArray platform;
    QString reason;
};

// Flashes can be placed, kept above everything and kept from taking the keyboard only as
// X11 windows (X11 or XWayland), so an X display that answers wins whatever the session
// calls itself. Without one, the Wayland plugin still shows the main window. A platform
// the user chose is taken as it is.
PlatformChoice choosePlatform(const PlatformEnvironment& environment);

// Reads this process's environment, probing the X display and Qt's plugins. A display
// that answers keeps the probe's connection open until releaseDisplayProbe().
PlatformEnvironment readPlatformEnvironment();
// Once the program's own connection to the display is open.
void releaseDisplayProbe();

// The message for a machine where no platform can show the program.
QString noPlatformMessage(const PlatformEnvironment& environment);

} // namespace brevola::host
