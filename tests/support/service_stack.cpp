#include "support/service_stack.h"

#include "support/wait_for.h"

namespace brevola::test {
namespace {

// The host answers the way the real one does to well-formed calls; this runs before
// any service talks to it.
FakeOverlayHost& answering(FakeOverlayHost& host) {
    host.answer(QStringLiteral("showOverlay"), {});
    host.answer(QStringLiteral("hideOverlay"), {});
    host.answer(QStringLiteral("isScreenBeingRecorded"), false);
    host.answer(QStringLiteral("setMonitorMode"), true);
    host.answer(QStringLiteral("setLaunchAtLogin"), true);
    host.answer(QStringLiteral("getLaunchAtLogin"), false);
    return host;
}

} // namespace

ServiceStack::ServiceStack()
    : bridge(answering(host).libraryChannel()),
      overlay({settings, affirmations, storage, bridge, clock, timers, lookRandom}) {
    storage.initialize(file.path());
    file.exec({QStringLiteral("DELETE FROM affirmations")});
    test::waitFor(settings.loadSettings());
    settings.setIntensity(Intensity::intense);
    settings.setActiveHours({0, 0}, {23, 59});
    settings.setActiveDays({1, 2, 3, 4, 5, 6, 7});
    settings.setTextBackgroundEnabled(false);
    host.calls.clear();
}

void ServiceStack::seed(AffirmationFields fields) {
    if (fields.id.isEmpty())
        fields.id = QStringLiteral("a1");
    fields.createdAtMs = clock.now().toMSecsSinceEpoch();
    storage.insertAffirmation(Affirmation(fields));
    affirmations.loadAffirmations();
}

} // namespace brevola::test
