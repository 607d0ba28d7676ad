#pragma once

#include "channel/binary_messenger.h"

class QMainWindow;
class QWidget;

namespace brevola::host {

// What the library's entry point gets from the host: its end of the overlay link, the
// area of the main window its screens fill, and the window itself for size, title and
// visibility.
struct HostBinding {
    channel::BinaryMessenger& libraryMessenger;
    QWidget& contentArea;
    QMainWindow& mainWindow;
};

} // namespace brevola::host
