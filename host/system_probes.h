#pragma once

#include <QVariantList>
#include <QVariantMap>

class QScreen;

namespace brevola::host {

class DesktopInspector;
class ScreenCastDetector;

// The library's questions about the machine. None of them fails: each answers false,
// an empty list or a default instead.
class SystemProbes {
public:
    SystemProbes(DesktopInspector& desktop, ScreenCastDetector& screenCast);

    bool isScreenBeingRecorded();
    bool isMeetingAppActive();

    static QVariantList getAvailableMonitors();
    static QVariantMap describeScreen(int index, QScreen* screen);

private:
    DesktopInspector& desktop_;
    ScreenCastDetector& screenCast_;
};

} // namespace brevola::host
