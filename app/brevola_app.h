#pragma once

#include "models/settings_enums.h"

#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace brevola {

struct AppServices;
class Clock;
class MainScreen;
class WindowControl;

// The root of the library's interface: applies theme and language from the settings,
// shows the first-run screen until onboarding is complete and the main screen from then
// on, and hides the window instead of closing it. It tells start-up
// when its first frame and the main screen's first frame are drawn; start-up hands the
// tray the way back to the window and starts the flash loop then.
class BrevolaApp : public QWidget {
    Q_OBJECT
public:
    BrevolaApp(AppServices& services, WindowControl& window, const Clock& clock,
               QWidget* parent = nullptr);

    // Brings the window forward on the settings tab, as the launcher's "Open Settings" does.
    void openSettings();
    // The onboarding screen until the first-run flow is done, then the main screen.
    QWidget& homeScreen() const { return *home_; }

signals:
    void firstFrameDrawn();
    void mainScreenFirstFrameDrawn();

private:
    void showOnboarding();
    void showMainScreen();
    // Hides the window and frees what only the window needs; the program stays in the tray.
    void closeToTray();
    void applySettings();
    void fadeFromSnapshot();

    static constexpr int kThemeFadeMs = 200;

    AppServices& services_;
    WindowControl& window_;
    const Clock& clock_;
    QVBoxLayout* layout_;
    QWidget* home_ = nullptr;
    MainScreen* mainScreen_ = nullptr;
    std::optional<ThemeMode> appliedTheme_;
    QString installedLanguage_;
};

} // namespace brevola
