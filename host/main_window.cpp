#include "host/main_window.h"

#include <QEvent>
#include <QLabel>
#include <QStatusBar>

namespace brevola::host {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), contentArea_(new QWidget(this)) {
    setWindowTitle(QStringLiteral("Brevola"));
    contentArea_->setObjectName(QStringLiteral("contentArea"));
    setCentralWidget(contentArea_);
    resize(900, 640);
}

void MainWindow::hideAndRelease() {
    hide();
    destroy();
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WinIdChange && internalWinId())
        emit nativeWindowCreated();
    return QMainWindow::event(event);
}

void MainWindow::bringToFront() {
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

} // namespace brevola::host

namespace brevola::host {

void MainWindow::showPlatformNotice(const QString& text) {
    if (!platformNotice_) {
        platformNotice_ = new QLabel(this);
        platformNotice_->setObjectName(QStringLiteral("platformNotice"));
        platformNotice_->setWordWrap(true);
        platformNotice_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        statusBar()->addWidget(platformNotice_, 1);
        statusBar()->setSizeGripEnabled(false);
    }
    platformNotice_->setText(text);
    platformNotice_->setAccessibleName(text);
}

QString MainWindow::platformNotice() const {
    return platformNotice_ ? platformNotice_->text() : QString();
}

} // namespace brevola::host
