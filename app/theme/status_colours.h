#pragma once

#include <QColor>

namespace brevola {

// Colours that carry meaning in both looks: green for running and success, amber for
// paused and a missing precondition.
class StatusColours {
public:
    static QColor positive() { return QColor(0x5F, 0xB3, 0x7A); }
    static QColor caution() { return QColor(0xE0, 0xA8, 0x60); }
};

} // namespace brevola
