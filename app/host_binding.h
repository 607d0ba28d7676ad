#pragma once

class QWidget;

namespace brevola {

namespace channel {
class BinaryMessenger;
}
class WindowControl;

// What the host hands the library at start: its end of the channel messenger, the main
// window's content area to fill, and control of the main window.
struct HostBinding {
    channel::BinaryMessenger& messenger;
    QWidget& contentArea;
    WindowControl& window;
};

} // namespace brevola
