#include "host/main_window_control.h"

#include "host/main_window.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace brevola::host {

MainWindowControl::MainWindowControl(MainWindow& window, QObject* parent)
    : WindowControl(parent), window_(window) {
    window_.installEventFilter(this);
}

void MainWindowControl::applyOptions(const WindowOptions& options) {
    window_.setWindowState(Qt::WindowNoState);
    window_.setWindowTitle(options.title);
    window_.setMinimumSize(options.minimumSize);
    window_.resize(options.size);
    QPalette palette = window_.palette();
    palette.setColor(QPalette::Window, options.background);
    window_.setPalette(palette);
    window_.setAutoFillBackground(true);

    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        QRect frame(QPoint(), options.size);
        frame.moveCenter(screen->availableGeometry().center());
        window_.move(frame.topLeft());
    }
}

void MainWindowControl::showAndFocus() {
    window_.bringToFront();
}

void MainWindowControl::hide() {
    window_.hideAndRelease();
}

void MainWindowControl::setPreventClose(bool prevent) {
    preventClose_ = prevent;
}

bool MainWindowControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Close && preventClose_) {
        event->ignore();
        emit closeRequested();
        return true;
    }
    return WindowControl::eventFilter(watched, event);
}

} // namespace brevola::host
