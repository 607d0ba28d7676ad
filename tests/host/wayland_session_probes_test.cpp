#include "host/platform/linux/x11_desktop_inspector.h"
#include "host/system_probes.h"

#include "host_support/scripted_platform.h"
#include "support/captured_log.h"

#include <gtest/gtest.h>

using namespace brevola;

namespace {

// With no X display there is no window list to read: recording is told by PipeWire's
// screen casts alone, the log says so once, and meeting programs go unrecognised.
TEST(WaylandSessionProbes, RecordingRestsOnTheScreenCastCheckAndTheLogSaysWhy) {
    test::CapturedLog log;
    const auto desktop = host::X11DesktopInspector::forApplication();
    test::ScriptedScreenCast screenCast;
    host::SystemProbes probes(*desktop, screenCast);

    for (const bool casting : {false, true, false}) {
        screenCast.active = casting;
        EXPECT_EQ(probes.isScreenBeingRecorded(), casting);
        EXPECT_FALSE(probes.isMeetingAppActive());
    }
    EXPECT_EQ(log.text().count(QStringLiteral("No X display")), 1) << qPrintable(log.text());
}

} // namespace
