#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QVBoxLayout;

namespace brevola {

class AddAffirmationDialog;

class Clock;
class NoticeBar;
class Sidebar;
struct AppServices;

// The main window's content once onboarding is done: the sidebar on the left, the chosen
// screen on the right, the window-wide keyboard shortcuts and the quick-add dialog. It
// tells when it has first been drawn; start-up starts the flash loop then, so nothing
// flashes before the window is on screen.
class MainScreen : public QWidget {
    Q_OBJECT

public:
    MainScreen(AppServices& services, const Clock& clock, QWidget* parent = nullptr);
    ~MainScreen() override;

    int selectedTab() const { return selectedTab_; }
    // Shows the tab's screen afresh; an index outside the four tabs is ignored.
    void navigateToTab(int index);
    // Resumes when paused, otherwise pauses for 15 minutes.
    void togglePause();
    // Opens the quick-add dialog unless it is open already.
    void showAddAffirmationDialog();
    // Opens the dialog that generates affirmations from the saved goals.
    void showGenerateDialog();

    // Frees the tab's screen, and the memory it held, while the window is closed; the same
    // tab is built afresh when the window shows again.
    void releaseScreen();

    Sidebar& sidebar() const { return *sidebar_; }
    NoticeBar& notices() const { return *notices_; }
    // The tab's screen; there is one whenever the window is shown.
    QWidget& currentScreen() const { return *screen_; }

signals:
    void firstFrameDrawn();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildSidebar();
    void bindShortcuts();
    void showScreen(int index);
    void dropScreen();
    QWidget* createScreen(int index);
    // The shortcuts work only while focus is inside this screen, so it takes focus back
    // whenever it would otherwise be lost.
    void keepShortcutFocus();
    void changePause(const std::function<void()>& change);
    void addFromDialog(AddAffirmationDialog& dialog, const QString& text);

    AppServices& services_;
    const Clock& clock_;
    QHBoxLayout* columns_;
    Sidebar* sidebar_ = nullptr;
    QWidget* contentPane_;
    QVBoxLayout* contentLayout_;
    QWidget* screen_ = nullptr;
    NoticeBar* notices_;
    QPointer<AddAffirmationDialog> addDialog_;
    int selectedTab_ = 0;
};

} // namespace brevola
