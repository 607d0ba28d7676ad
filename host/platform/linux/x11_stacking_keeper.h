#pragma once

#include "host/platform/linux/xcb_event_connection.h"
#include "host/platform/stacking_keeper.h"

namespace brevola::host {

// Follows the root window's stacking changes (SubstructureNotify) while a flash is shown
// and raises the flash's windows again when another window comes over them. Flash windows
// bypass the window manager, so no window manager keeps them on top: this does. Listening
// stops with the flash, so an idle program hears nothing.
class X11StackingKeeper : public StackingKeeper {
public:
    X11StackingKeeper();

    void keepAbove(const QList<WId>& windows) override;

private:
    void onEvent(uint32_t changedWindow);
    void raise();

    XcbEventConnection x11_;
    QList<WId> windows_;
};

} // namespace brevola::host
