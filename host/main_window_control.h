#pragma once

#include "window_control.h"

namespace brevola::host {

class MainWindow;

// The library's control of the host's main window: options, showing, hiding, and close
// prevention (the close button then only reports the request).
class MainWindowControl : public WindowControl {
    Q_OBJECT
public:
    explicit MainWindowControl(MainWindow& window, QObject* parent = nullptr);

    void applyOptions(const WindowOptions& options) override;
    void showAndFocus() override;
    void hide() override;
    void setPreventClose(bool prevent) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainWindow& window_;
    bool preventClose_ = false;
};

} // namespace brevola::host
