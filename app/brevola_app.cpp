#include "brevola_app.h"

#include "core/logging.h"

#include "app_services.h"
#include "l10n/app_localizations_delegate.h"
#include "screens/main/main_tabs.h"
#include "screens/main_screen.h"
#include "screens/onboarding/onboarding_screen.h"
#include "services/settings_service.h"
#include "theme/app_theme.h"
#include "theme/style_roles.h"
#include "widgets/accessible_controls.h"
#include "widgets/first_frame_watcher.h"
#include "window_control.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPixmapCache>
#include <QPropertyAnimation>
#include <QVBoxLayout>

namespace brevola {

BrevolaApp::BrevolaApp(AppServices& services, WindowControl& window, const Clock& clock,
                       QWidget* parent)
    : QWidget(parent), services_(services), window_(window), clock_(clock),
      layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    installAccessibleControls();
    // The host window keeps its start-up colour; the screens sit on the look's own.
    markAsPage(*this);
    // Theme and language first, so the home screen is built in them.
    applySettings();
    if (services_.settings.settings().onboardingComplete)
        showMainScreen();
    else
        showOnboarding();
    connect(new FirstFrameWatcher(*this), &FirstFrameWatcher::firstFrameDrawn, this, [this] {
        // Start-up measurements read this line.
        if (qEnvironmentVariableIsSet("BREVOLA_STARTUP_TRACE"))
            qCInfo(lcUi).noquote() << "[BrevolaApp] first frame drawn";
        emit firstFrameDrawn();
    });

    connect(&window_, &WindowControl::closeRequested, this, &BrevolaApp::closeToTray);
    connect(&services_.settings, &SettingsService::changed, this, &BrevolaApp::applySettings);
}

void BrevolaApp::showOnboarding() {
    auto* onboarding = new OnboardingScreen(services_);
    home_ = onboarding;
    layout_->addWidget(onboarding);
    // The first-run flow cannot be returned to; the main screen replaces it for good.
    connect(onboarding, &OnboardingScreen::finished, this, [this] {
        QWidget* done = home_;
        showMainScreen();
        layout_->removeWidget(done);
        done->deleteLater();
    });
}

void BrevolaApp::showMainScreen() {
    mainScreen_ = new MainScreen(services_, clock_);
    home_ = mainScreen_;
    layout_->addWidget(mainScreen_);
    connect(mainScreen_, &MainScreen::firstFrameDrawn, this,
            &BrevolaApp::mainScreenFirstFrameDrawn);
}

void BrevolaApp::closeToTray() {
    window_.hide();
    // The process stays in the tray for hours; the screens are rebuilt in a few
    // milliseconds when the window comes back, so their memory goes back now, and so do the
    // pixmaps the style cached to draw their controls.
    QPixmapCache::clear();
    if (mainScreen_)
        mainScreen_->releaseScreen();
}

void BrevolaApp::openSettings() {
    // During the first-run flow there is no settings screen yet; the window still comes.
    if (mainScreen_)
        mainScreen_->navigateToTab(kSettingsTab);
    window_.showAndFocus();
}

void BrevolaApp::applySettings() {
    const ThemeMode mode = services_.settings.settings().themeMode;
    if (mode != appliedTheme_) {
        if (appliedTheme_)
            fadeFromSnapshot();
        appliedTheme_ = mode;
        (mode == ThemeMode::light ? AppTheme::lightTheme() : AppTheme::darkTheme()).applyTo(*qApp);
    }
    const QString language = AppLocalizationsDelegate::choose(services_.settings.locale(),
                                                              QLocale::system().uiLanguages());
    if (language != installedLanguage_) {
        installedLanguage_ = language;
        QLocale::setDefault(QLocale(language));
        AppLocalizationsDelegate::load(QLocale(language));
    }
}

void BrevolaApp::fadeFromSnapshot() {
    // The old look fades out over the new one.
    auto* snapshot = new QLabel(this);
    snapshot->setPixmap(grab());
    snapshot->setGeometry(rect());
    snapshot->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* opacity = new QGraphicsOpacityEffect(snapshot);
    snapshot->setGraphicsEffect(opacity);
    snapshot->show();
    auto* fade = new QPropertyAnimation(opacity, "opacity", snapshot);
    fade->setDuration(kThemeFadeMs);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    connect(fade, &QPropertyAnimation::finished, snapshot, &QObject::deleteLater);
    fade->start();
}

} // namespace brevola
