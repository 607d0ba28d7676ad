#include "main.h"
#include "channel/overlay_protocol.h"

#include "app_services.h"
#include "brevola_app.h"
#include "channel/method_channel.h"
#include "core/app_paths.h"
#include "core/clock.h"
#include "core/logging.h"
#include "core/random_source.h"
#include "core/timers.h"
#include "core/unawaited_task.h"
#include "native/overlay_channel.h"
#include "services/affirmation_service.h"
#include "services/api_service.h"
#include "services/desktop_bus_service.h"
#include "services/generation_service.h"
#include "services/overlay_service.h"
#include "services/secrets/desktop_secret_store.h"
#include "services/settings_service.h"
#include "services/speech/system_voice_player.h"
#include "services/storage/daily_backup.h"
#include "services/storage/recovery_offer.h"
#include "services/storage_service.h"
#include "services/tray_service.h"
#include "services/tts_service.h"
#include "startup_error_app.h"
#include "startup_hand_offs.h"
#include "startup_recovery.h"
#include "window_control.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include <iostream>
#include <memory>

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
    std::unique_ptr<DailyBackup> dailyBackup;
    std::unique_ptr<OverlayService> overlay;
    std::unique_ptr<TTSService> speech;
    std::unique_ptr<TrayService> tray;
    std::unique_ptr<ApiService> api;
    DesktopSecretStore secrets;
    SystemVoicePlayer systemVoice;
    std::unique_ptr<GenerationService> generation;
    std::unique_ptr<AppServices> services;
    std::unique_ptr<DesktopBusService> desktopBus;
};

void fill(QWidget& area, QWidget* content) {
    auto* layout = area.layout() ? area.layout() : new QVBoxLayout(&area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}

// Where the database lives, or empty when not even its folder can be made.
QString databasePath() {
    try {
        return AppPaths::databasePath();
    } catch (const std::exception&) {
        return {};
    }
}

// Starts again from the top, on the restored or a new database.
void restart(HostBinding host, StartupErrorApp* page, const QMetaObject::Connection& quitOnClose) {
    QObject::disconnect(quitOnClose);
    page->hide();
    page->deleteLater();
    runUnawaited(runBrevola(host), lcStorage(), QStringLiteral("[Startup]"),
                 QStringLiteral("start-up after recovery"));
}

// The runtime of the failed start is gone by the time the user chooses a way forward;
// the choice starts everything afresh.
void showStartupError(HostBinding host, const QString& error, const QString& trace,
                      RecoveryOffer offer) {
    auto* page = new StartupErrorApp(error, trace, offer);
    fill(host.contentArea, page);
    // No tray and no flashing follow, so closing the error page ends the program
    // instead of leaving it running out of reach.
    const QMetaObject::Connection quitOnClose = QObject::connect(
        &host.window, &WindowControl::closeRequested, qApp, &QCoreApplication::quit);
    QObject::connect(page, &StartupErrorApp::recoveryChosen, page,
                     [host, page, quitOnClose](StartupErrorApp::Recovery recovery) {
                         std::optional<QString> outcome;
                         try {
                             outcome = applyRecovery(recovery, databasePath(), SystemClock().now());
                         } catch (const std::exception& failure) {
                             page->showRecoveryFailure(QString::fromUtf8(failure.what()));
                             return;
                         }
                         if (outcome)
                             page->showRestored(*outcome);
                         else
                             restart(host, page, quitOnClose);
                     });
    QObject::connect(page, &StartupErrorApp::continueChosen, page,
                     [host, page, quitOnClose] { restart(host, page, quitOnClose); });
}

// The failure in plain words, then what SQLite itself reported, if anything.
QString describeFailure(const std::exception& failure) {
    QString text = QString::fromUtf8(failure.what());
    if (const auto* file = dynamic_cast<const DatabaseFileError*>(&failure);
        file && !file->detail().empty())
        text += QStringLiteral("\nDetails: ") + QString::fromStdString(file->detail());
    return text;
}

} // namespace

QCoro::Task<void> runBrevola(HostBinding host) {
    host.window.applyOptions(WindowOptions{});
    host.window.showAndFocus();
    host.window.setPreventClose(true);

    // Once loaded, kept for the whole life of the process, like the window it serves; a
    // failed start frees it with everything it opened.
    auto loading = std::make_unique<Runtime>(host.messenger);
    Runtime* runtime = loading.get();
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
        const QString error = describeFailure(failure);
        const QString trace = QStringLiteral("#0 %1\n#1 runBrevola (start-up)").arg(step);
        std::cerr << "Brevola: startup failed: " << error.toStdString() << "\n"
                  << trace.toStdString() << std::endl;
        runtime->storage.close();
        showStartupError(host, error, trace, recoveryOfferFor(failure, databasePath()));
        co_return;
    }
    runtime->dailyBackup =
        std::make_unique<DailyBackup>(runtime->storage, runtime->clock, runtime->timers);
    runtime->dailyBackup->start();

    runtime = loading.release(); // loaded: the process keeps it from here on

    runtime->overlay = std::make_unique<OverlayService>(OverlayService::Dependencies{
        runtime->settings, runtime->affirmations, runtime->storage, runtime->bridge, runtime->clock,
        runtime->timers, runtime->lookRandom});

    // On the bus as soon as pausing and the status work: a launcher that started Brevola
    // for an action is waiting, and the bus drops its call if it goes before the name is
    // taken. Window actions wait until the window side exists (below).
    runtime->desktopBus = std::make_unique<DesktopBusService>(DesktopBusService::Dependencies{
        runtime->settings, *runtime->overlay, runtime->clock, runtime->timers});
    runtime->desktopBus->publish(QDBusConnection::sessionBus());

    // Loading the settings made the token if this installation had none.
    const QString deviceToken = runtime->settings.getDeviceToken();
    const ApiServer apiServer = ApiServer::configured();
    if (!apiServer.isUsable())
        qCWarning(lcNetwork).noquote() << "[ApiServer]" << apiServer.refusal()
                                       << "Speech and generation are off until it is changed.";
    runtime->speech = std::make_unique<TTSService>(
        deviceToken, TTSService::Dependencies{apiServer, runtime->clock});
    runtime->overlay->setSpeechPlayer(runtime->speech.get());
    const AppSettings& settings = runtime->settings.settings();
    runtime->speech->setEnabled(settings.ttsEnabled);
    runtime->speech->setVoice(settings.ttsVoice);
    runtime->speech->setVolume(settings.ttsVolume);
    // The system voice speaks the interface language, and follows it when it changes.
    const auto speakInterfaceLanguage = [runtime] {
        const std::optional<QString>& language = runtime->settings.locale();
        runtime->systemVoice.setLanguage(language ? QLocale(*language) : QLocale::system());
    };
    speakInterfaceLanguage();
    QObject::connect(&runtime->settings, &SettingsService::changed, &runtime->systemVoice,
                     speakInterfaceLanguage);
    runtime->speech->setSystemVoice(&runtime->systemVoice);

    runtime->tray =
        std::make_unique<TrayService>(*runtime->overlay, runtime->settings, runtime->clock,
                                      [](int code) { QCoreApplication::exit(code); });
    co_await runtime->tray->initialize();

    runtime->api = std::make_unique<ApiService>(deviceToken, apiServer);
    runtime->generation =
        std::make_unique<GenerationService>(runtime->settings, *runtime->api, runtime->secrets);

    runtime->services = std::make_unique<AppServices>(
        AppServices{runtime->storage, runtime->settings, runtime->affirmations, *runtime->speech,
                    *runtime->overlay, *runtime->tray, *runtime->generation});
    auto* app = new BrevolaApp(*runtime->services, host.window, runtime->clock);
    connectStartupHandOffs(*app, *runtime->services, host.window);
    fill(host.contentArea, app);

    runtime->desktopBus->attachWindow(DesktopBusService::WindowActions{
        [&window = host.window] { window.showAndFocus(); }, [app] { app->openSettings(); },
        [tray = runtime->tray.get()] { tray->onTrayMenuItemClick(QStringLiteral("quit")); }});
}

} // namespace brevola
