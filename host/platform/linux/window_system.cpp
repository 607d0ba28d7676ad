#include "host/platform/window_system.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace brevola::host {
namespace {

// The screen part of DISPLAY (":0.1" is screen 1), which the X connection defaults to.
int defaultScreenNumber() {
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype dot = display.lastIndexOf('.');
    if (dot < 0 || dot < display.lastIndexOf(':'))
        return 0;
    return display.mid(dot + 1).toInt();
}

} // namespace

void flushWindowSystem() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11)
        xcb_flush(x11->connection());
}

bool compositorIsRunning() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11)
        return false;
    // A compositing manager owns the _NET_WM_CM_S<screen> selection of the screen it draws.
    xcb_connection_t* connection = x11->connection();
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(defaultScreenNumber());
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, name.size(), name.constData()), nullptr);
    if (!atom)
        return false;
    const xcb_atom_t selection = atom->atom;
    free(atom);
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool owned = owner && owner->owner != XCB_NONE;
    free(owner);
    return owned;
}

void clearToTransparentWhenMapped(QWidget& window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11)
        return;
    // On a window with an alpha channel, pixel value 0 is transparent black.
    const uint32_t transparent = 0;
    xcb_change_window_attributes(x11->connection(), static_cast<xcb_window_t>(window.winId()),
                                 XCB_CW_BACK_PIXEL, &transparent);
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
