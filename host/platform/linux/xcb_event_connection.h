#pragma once

#include <QObject>

#include <functional>

#include <xcb/xcb.h>

class QSocketNotifier;

namespace brevola::host {

// A connection of our own to the X server, read by the Qt event loop when the server
// has something for it. The event masks it selects are its own, so listening to the root
// window here leaves Qt's connection and its masks untouched.
class XcbEventConnection : public QObject {
    Q_OBJECT
public:
    // Connects to the server Qt runs on; without one (another Qt platform, no server)
    // the connection stays closed and every request is skipped.
    XcbEventConnection();
    ~XcbEventConnection() override;

    bool isOpen() const { return connection_ != nullptr; }
    xcb_connection_t* connection() const { return connection_; }
    uint32_t root() const { return root_; }

    // Which events of a window this connection hears (XCB_EVENT_MASK_*); 0 for none.
    void selectEvents(uint32_t window, uint32_t mask);
    void flush();

    // Hands every event that has arrived to the handler. Called by the event loop when the
    // socket has data, and by users after a round trip, which may have queued events
    // without the socket ever showing them.
    void dispatchPendingEvents();

    // Receives each event; error replies of requests that were not waited for come as
    // events with response type 0.
    std::function<void(const xcb_generic_event_t& event)> onEvent;

private:
    xcb_connection_t* connection_ = nullptr;
    uint32_t root_ = 0;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace brevola::host
