#pragma once

#include <QMainWindow>

class QLabel;

namespace brevola::host {

// The program's one window. Its content area is empty until the library fills it;
// closing the window only hides it, the program keeps running.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    QWidget& contentArea() { return *contentArea_; }

    // Shows the window again and brings it to the front with keyboard focus.
    void bringToFront();
    // Hides the window and gives back what only a shown window needs: the native window and
    // the image it is drawn into (about 2 MB at the usual size). Both are made again when
    // the window next shows.
    void hideAndRelease();

    // A lasting line at the foot of the window about what this platform cannot do.
    void showPlatformNotice(const QString& text);
    QString platformNotice() const;

signals:
    // A native window was made for it: the first, or a new one after hideAndRelease().
    void nativeWindowCreated();

protected:
    bool event(QEvent* event) override;

private:
    QWidget* contentArea_;
    QLabel* platformNotice_ = nullptr;
};

} // namespace brevola::host
