#include "main.h"
#include "channel/overlay_protocol.h"

#include "app_services.h"
#include "brevola_app.h"
#include "channel/method_channel.h"
#include "core/clock.h"
#include "core/logging.h"
#include "core/random_source.h"
#include "core/timers.h"
#include "native/overlay_channel.h"
#include "services/affirmation_service.h"
#include "services/api_service.h"
#include "services/generation_service.h"
#include "services/overlay_service.h"
#include "services/secrets/keychain_secret_store.h"
#include "services/settings_service.h"
#include "services/speech/system_voice_player.h"
#include "services/storage_service.h"
#include "services/tray_service.h"
#include "services/tts_service.h"
#include "startup_error_app.h"
#include "startup_hand_offs.h"
#include "window_control.h"

#include <QCoreApplication>
#include <QUuid>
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
    std::unique_ptr<TTSService> speech;
    std::unique_ptr<TrayService> tray;
    std::unique_ptr<ApiService> api;
    KeychainSecretStore secrets;
    SystemVoicePlayer systemVoice;
    std::unique_ptr<GenerationService> generation;
    std::unique_ptr<AppServices> services;
};

// The installation's token for the API server; made once and kept in the settings.
QString ensureDeviceToken(SettingsService& settings) {
    QString token = settings.getDeviceToken();
    if (token.isEmpty()) {
        token = QUuid::createUuid().toString(QUuid::WithoutBraces);
        settings.setDeviceToken(token);
    }
    return token;
}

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

    runtime->overlay = std::make_unique<OverlayService>(OverlayService::Dependencies{
        runtime->settings, runtime->affirmations, runtime->storage, runtime->bridge, runtime->clock,
        runtime->timers, runtime->lookRandom});

    const QString deviceToken = ensureDeviceToken(runtime->settings);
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
    const std::optional<QString>& language = runtime->settings.locale();
    runtime->systemVoice.setLanguage(language ? QLocale(*language) : QLocale::system());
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
                    *runtime->overlay, *runtime->tray, *runtime->api, *runtime->generation});
    auto* app = new BrevolaApp(*runtime->services, host.window, runtime->clock);
    connectStartupHandOffs(*app, *runtime->services, host.window);
    fill(host.contentArea, app);
}

} // namespace brevola
