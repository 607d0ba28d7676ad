#pragma once

#include <QMainWindow>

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

private:
    QWidget* contentArea_;
};

} // namespace brevola::host
