#pragma once

#include <QString>

namespace brevola {

// One connected display as the host reports it.
struct MonitorInfo {
    int index = 0;
    QString name;
    bool isMain = false;
    int width = 0;
    int height = 0;

    // The name, marked " (Main)" for the main display.
    QString displayName() const;

    bool operator==(const MonitorInfo&) const = default;
};

} // namespace brevola
