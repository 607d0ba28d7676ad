#pragma once

#include <QCoroTask>
#include <QObject>

#include <functional>
#include <memory>

class QMenu;
class QSystemTrayIcon;

namespace brevola {

class Clock;
class OverlayService;
class SettingsService;

// The tray icon and its menu: the flashing status, pause and resume, the window, quit.
// The menu is rebuilt whenever the settings change.
class TrayService : public QObject {
    Q_OBJECT
public:
    using ExitProcess = std::function<void(int code)>;

    TrayService(OverlayService& overlay, SettingsService& settings, const Clock& clock,
                ExitProcess exitProcess, QObject* parent = nullptr);
    ~TrayService() override;

    QCoro::Task<void> initialize();
    // Set by the root application once its first frame is drawn.
    void setShowWindowCallback(std::function<void()> showWindow);
    void onTrayMenuItemClick(const QString& key);

    QMenu* menu() const { return menu_.get(); }
    QSystemTrayIcon* icon() const { return icon_.get(); }

private:
    void buildMenu();

    OverlayService& overlay_;
    SettingsService& settings_;
    const Clock& clock_;
    ExitProcess exitProcess_;
    std::function<void()> showWindow_;
    std::unique_ptr<QSystemTrayIcon> icon_;
    std::unique_ptr<QMenu> menu_;
};

} // namespace brevola
