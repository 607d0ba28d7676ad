#include "host/platform/linux/x11_stacking_keeper.h"

#include <xcb/xcb.h>

namespace brevola::host {
namespace {

// The window whose place in the stack may have changed, or none for other events.
uint32_t restackedWindow(const xcb_generic_event_t& event) {
    switch (event.response_type & 0x7f) {
    case XCB_CONFIGURE_NOTIFY:
        return reinterpret_cast<const xcb_configure_notify_event_t&>(event).window;
    case XCB_MAP_NOTIFY:
        return reinterpret_cast<const xcb_map_notify_event_t&>(event).window;
    case XCB_CIRCULATE_NOTIFY:
        return reinterpret_cast<const xcb_circulate_notify_event_t&>(event).window;
    case XCB_REPARENT_NOTIFY:
        return reinterpret_cast<const xcb_reparent_notify_event_t&>(event).window;
    default:
        return XCB_NONE;
    }
}

} // namespace

X11StackingKeeper::X11StackingKeeper() {
    x11_.onEvent = [this](const xcb_generic_event_t& event) { onEvent(restackedWindow(event)); };
}

void X11StackingKeeper::keepAbove(const QList<WId>& windows) {
    windows_ = windows;
    x11_.selectEvents(x11_.root(), windows_.isEmpty() ? 0 : XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    raise();
}

void X11StackingKeeper::onEvent(uint32_t changedWindow) {
    // Our own raises come back as events too; only another window's change counts.
    if (changedWindow != XCB_NONE && !windows_.contains(WId(changedWindow)))
        raise();
}

void X11StackingKeeper::raise() {
    if (!x11_.isOpen())
        return;
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    for (WId window : std::as_const(windows_))
        xcb_configure_window(x11_.connection(), uint32_t(window), XCB_CONFIG_WINDOW_STACK_MODE,
                             &above);
    x11_.flush();
}

} // namespace brevola::host
