#include "models/monitor_info.h"

namespace brevola {

QString MonitorInfo::displayName() const {
    return isMain ? name + QStringLiteral(" (Main)") : name;
}

} // namespace brevola
