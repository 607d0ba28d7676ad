#pragma once

#include "app_services.h"
#include "services/tray_service.h"
#include "support/generation_services.h"
#include "support/network_services.h"
#include "support/service_stack.h"

#include <QApplication>
#include <QDialog>

namespace brevola::test {

// The service container the screens take, wired as start-up wires it but on a real
// database file, with the host faked on the channel, speech and generation talking to a
// test API server, and time driven by hand (see ServiceStack for the date and settings it
// starts with).
struct AppServiceStack {
    ServiceStack stack;
    TrayService tray{stack.overlay, stack.settings, stack.clock, [](int) {}};
    NetworkServices network{stack.clock};
    GenerationServices generation{stack.settings, network.api};
    AppServices services{stack.storage, stack.settings, stack.affirmations, network.speech,
                         stack.overlay, tray,           generation.service};

    ~AppServiceStack() {
        // Dialogs left open by a failed check must not outlive the services they show, nor
        // leak into the next test.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(widget))
                delete widget;
    }
};

} // namespace brevola::test
