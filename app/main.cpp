#include "main.h"
#include "channel/overlay_protocol.h"

#include "app_services.h"
#include "brevola_app.h"
#include "channel/method_channel.h"
#include "core/clock.h"
#include "core/logging.h"
#include "core/random_source.h"
#include "core/timers.h"
#include "core/unawaited_task.h"
#include "native/overlay_channel.h"
#include "services/affirmation_service.h"
#include "services/overlay_service.h"
#include "services/settings_service.h"
#include "services/storage_service.h"
#include "services/tray_service.h"
#include "startup_error_app.h"
#include "startup_hand_offs.h"
#include "window_control.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include <iostream>

namespace brevola {
namespace {

// Everything start-up creates; it lives until the process ends.
struct Runtime {
    explicit Runtime(channel::BinaryMessenger& messenger)
        : channel(messenger, overlay_protocol::kChannelName), bridge(channel) {}

    SystemClock clock;
    QtTimers timers;
    DefaultRandomSource affirmationRandom;
    DefaultRandomSource lookRandom;
    channel::MethodChannel channel;
    OverlayChannel bridge;
    StorageService storage{clock};
    SettingsService settings{storage, bridge, clock};
    AffirmationService affirmations{storage, clock, affirmationRandom};
    std::unique_ptr<OverlayService> overlay;
    std::unique_ptr<TrayService> tray;
    std::unique_ptr<AppServices> services;
};

void fill(QWidget& area, QWidget* content) {
    auto* layout = area.layout() ? area.layout() : new QVBoxLayout(&area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}

} // namespace

QCoro::Task<void> runBrevola(HostBinding host) {
    host.window.applyOptions(WindowOptions{});
    host.window.showAndFocus();
    host.window.setPreventClose(true);

    // Kept for the whole life of the process, like the window it serves.
    auto* runtime = new Runtime(host.messenger);
    // The steps that load data are guarded together: any failure shows the error page.
    QString step;
    try {
        step = QStringLiteral("opening the database (StorageService::initialize)");
        runtime->storage.initialize();
        step = QStringLiteral("loading the settings (SettingsService::loadSettings)");
        co_await runtime->settings.loadSettings();
        step = QStringLiteral("loading the affirmations (AffirmationService::loadAffirmations)");
        runtime->affirmations.loadAffirmations();
    } catch (const std::exception& failure) {
        const QString error = QString::fromUtf8(failure.what());
        const QString trace = QStringLiteral("#0 %1\n#1 runBrevola (start-up)").arg(step);
        std::cerr << "Brevola: startup failed: " << error.toStdString() << "\n"
                  << trace.toStdString() << std::endl;
        fill(host.contentArea, new StartupErrorApp(error, trace));
        // No tray and no flashing follow, so closing the error page ends the program
        // instead of leaving it running out of reach.
        QObject::connect(&host.window, &WindowControl::closeRequested, qApp,
                         &QCoreApplication::quit);
        co_return;
    }

    // The login item follows the setting from the first start on (the setting defaults to
    // on, but nothing registered the item until it was changed).
    runUnawaited(runtime->settings.reconcileLoginItem(), lcSettings(), QStringLiteral("[Startup]"),
                 QStringLiteral("Making the login item agree with start_at_login"));

    runtime->overlay = std::make_unique<OverlayService>(OverlayService::Dependencies{
        runtime->settings, runtime->affirmations, runtime->storage, runtime->bridge, runtime->clock,
        runtime->timers, runtime->lookRandom});

    runtime->tray =
        std::make_unique<TrayService>(*runtime->overlay, runtime->settings, runtime->clock,
                                      [](int code) { QCoreApplication::exit(code); });
    co_await runtime->tray->initialize();

    runtime->services = std::make_unique<AppServices>(
        AppServices{runtime->storage, runtime->settings, runtime->affirmations, *runtime->overlay,
                    *runtime->tray});
    auto* app = new BrevolaApp(*runtime->services, host.window, runtime->clock);
    connectStartupHandOffs(*app, *runtime->services, host.window);
    fill(host.contentArea, app);
}

} // namespace brevola
