#include "host/platform/window_system.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace brevola::host {

void flushWindowSystem() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11)
        xcb_flush(x11->connection());
}

void setWindowClass(QWidget& window, const QString& className) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11)
        return; // Wayland names the window after the desktop file instead.
    // Qt takes the class from the application name, which is the product's name here.
    const QByteArray value =
        QFileInfo(QCoreApplication::applicationFilePath()).fileName().toLocal8Bit() + '\0' +
        className.toUtf8() + '\0';
    xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), XCB_ATOM_WM_CLASS,
                        XCB_ATOM_STRING, 8, static_cast<uint32_t>(value.size()), value.constData());
}

} // namespace brevola::host
