#pragma once

#include <QColor>
#include <QObject>
#include <QSize>

namespace brevola {

// How the main window is set up before it is first shown.
struct WindowOptions {
    QSize size{900, 600};
    QSize minimumSize{600, 400};
    QColor background{0x1A, 0x1A, 0x1A};
    QString title = QStringLiteral("Brevola");
};

// The library's handle on the host's main window. The host owns the window; the library
// sets it up, shows and hides it, and hears when the user asks to close it.
class WindowControl : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Applies the options, leaves full screen, maximised or minimised state, and centres
    // the window on the display under the pointer (the main display if none).
    virtual void applyOptions(const WindowOptions& options) = 0;
    virtual void showAndFocus() = 0;
    virtual void hide() = 0;
    // While on, the close button only emits closeRequested().
    virtual void setPreventClose(bool prevent) = 0;

signals:
    void closeRequested();
};

} // namespace brevola
