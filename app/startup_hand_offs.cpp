/*
 * Hooks start-up steps onto two signals of the app. At each firstFrameDrawn the tray gets a
 * callback that shows and focuses the window; at each mainScreenFirstFrameDrawn the overlay's
 * flash loop and the login-item reconciliation are started without being awaited, their failures
 * logged under the given categories. The lambdas capture services and window by reference, so both
 * must outlive the app.
 */
#include "startup_hand_offs.h"

#include "app_services.h"
#include "brevola_app.h"
#include "core/logging.h"
#include "core/unawaited_task.h"
#include "services/overlay_service.h"
#include "services/settings_service.h"
#include "services/tray_service.h"
#include "window_control.h"

namespace brevola {

void connectStartupHandOffs(BrevolaApp& app, AppServices& services, WindowControl& window) {
    QObject::connect(&app, &BrevolaApp::firstFrameDrawn, &app, [&services, &window] {
        services.tray.setShowWindowCallback([&window] { window.showAndFocus(); });
    });
    QObject::connect(&app, &BrevolaApp::mainScreenFirstFrameDrawn, &app, [&services] {
        runUnawaited(services.overlay.start(), lcFlash(), QStringLiteral("[Startup]"),
                     QStringLiteral("Starting the flash loop"));
        runUnawaited(services.settings.reconcileLoginItem(), lcSettings(),
                     QStringLiteral("[Startup]"),
                     QStringLiteral("Making the login item agree with start_at_login"));
    });
}

} // namespace brevola
