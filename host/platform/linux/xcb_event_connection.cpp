#include "host/platform/linux/xcb_event_connection.h"

#include "core/logging.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <cstdlib>

namespace brevola::host {

XcbEventConnection::XcbEventConnection() {
    if (!qGuiApp || !qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        return;
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        qCDebug(lcHost) << "[XcbEventConnection] Cannot open a second X connection";
        xcb_disconnect(connection);
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    connection_ = connection;
    root_ = screens.data->root;
    notifier_ =
        new QSocketNotifier(xcb_get_file_descriptor(connection_), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this,
            &XcbEventConnection::dispatchPendingEvents);
}

XcbEventConnection::~XcbEventConnection() {
    if (connection_)
        xcb_disconnect(connection_);
}

void XcbEventConnection::selectEvents(uint32_t window, uint32_t mask) {
    if (!connection_)
        return;
    xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
}

void XcbEventConnection::flush() {
    if (connection_)
        xcb_flush(connection_);
}

void XcbEventConnection::dispatchPendingEvents() {
    if (!connection_)
        return;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        if (onEvent)
            onEvent(*event);
        std::free(event);
    }
    if (xcb_connection_has_error(connection_)) {
        // The server went away; stop listening rather than spin on a dead socket.
        notifier_->setEnabled(false);
    }
}

} // namespace brevola::host
