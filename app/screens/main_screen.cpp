#include "screens/main_screen.h"

#include "app_services.h"
#include "core/free_memory.h"
#include "core/logging.h"
#include "core/unawaited_task.h"
#include "l10n/strings.h"
#include "screens/affirmations/affirmations_screen.h"
#include "screens/dashboard/dashboard_screen.h"
#include "screens/generation/generate_ai_dialog.h"
#include "screens/history/history_screen.h"
#include "screens/main/add_affirmation_dialog.h"
#include "screens/main/main_tabs.h"
#include "screens/main/sidebar.h"
#include "screens/privacy/privacy_policy_screen.h"
#include "screens/settings/settings_screen.h"
#include "services/affirmation_service.h"
#include "services/flash/pause_choice.h"
#include "services/overlay_service.h"
#include "services/settings_service.h"
#include "services/storage_service.h"
#include "theme/app_fonts.h"
#include "widgets/first_frame_watcher.h"
#include "widgets/notice_bar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>

#include <chrono>
#include <exception>

namespace brevola {

namespace {

const QString kTag = QStringLiteral("[MainScreen]");
constexpr std::chrono::milliseconds kAddedNoticeDuration{2000};

} // namespace

MainScreen::MainScreen(AppServices& services, const Clock& clock, QWidget* parent)
    : QWidget(parent), services_(services), clock_(clock), columns_(new QHBoxLayout(this)),
      contentPane_(new QWidget(this)), contentLayout_(new QVBoxLayout(contentPane_)),
      notices_(new NoticeBar(*contentPane_)) {
    setObjectName(QStringLiteral("MainScreenShortcuts"));
    // Clicks on empty areas keep focus here, where the shortcuts listen.
    setFocusPolicy(Qt::ClickFocus);

    contentLayout_->setContentsMargins(0, 0, 0, 0);
    columns_->setContentsMargins(0, 0, 0, 0);
    columns_->setSpacing(0);
    columns_->addWidget(contentPane_, 1);
    buildSidebar();
    // Pauses and resumes from anywhere (tray, scheduler, this window) come through here.
    connect(&services_.settings, &SettingsService::changed, this,
            [this] { sidebar_->setPaused(services_.settings.settings().isPaused); });

    // Flashes that cannot be saved are kept and retried; the user learns why until then.
    auto showHistoryProblem = [this] {
        const std::optional<QString>& problem = services_.storage.historyWriteProblem();
        notices_->setLastingNotice(problem ? std::optional(Strings::historyNotSavedNotice(*problem))
                                           : std::nullopt);
    };
    connect(&services_.storage, &StorageService::historyWriteProblemChanged, this,
            showHistoryProblem);
    showHistoryProblem();

    bindShortcuts();
    showScreen(kDashboardTab);
    connect(new FirstFrameWatcher(*this), &FirstFrameWatcher::firstFrameDrawn, this,
            &MainScreen::firstFrameDrawn);
}

MainScreen::~MainScreen() {
    // The open screen saves what it holds when it is hidden. Hide it now, while the sidebar
    // that hears of the change is still here, not while the children are torn down.
    contentPane_->hide();
}

void MainScreen::buildSidebar() {
    Sidebar* old = sidebar_;
    sidebar_ = new Sidebar(this);
    sidebar_->setPaused(services_.settings.settings().isPaused);
    sidebar_->setSelectedTab(selectedTab_);
    connect(sidebar_, &Sidebar::tabChosen, this, &MainScreen::navigateToTab);
    connect(sidebar_, &Sidebar::resumeRequested, this,
            [this] { changePause([this] { services_.settings.resume(); }); });
    connect(sidebar_, &Sidebar::pauseChosen, this, [this](PauseChoice choice) {
        changePause([this, choice] { pauseFor(services_.settings, choice, clock_); });
    });
    if (old) {
        // The layout hands back the old widget's item, which is ours to delete.
        delete columns_->replaceWidget(old, sidebar_);
        old->hide();
        old->deleteLater();
    } else {
        columns_->insertWidget(0, sidebar_);
    }
}

void MainScreen::changeEvent(QEvent* event) {
    // A new interface language: the sidebar and the screen on show are built again in it,
    // the screen's own state coming back from the services.
    if (event->type() == QEvent::LanguageChange && sidebar_) {
        buildSidebar();
        if (screen_)
            showScreen(selectedTab_);
    }
    QWidget::changeEvent(event);
}

void MainScreen::bindShortcuts() {
    const std::pair<QKeyCombination, std::function<void()>> bindings[] = {
        {Qt::CTRL | Qt::Key_Comma, [this] { navigateToTab(kSettingsTab); }},
        {Qt::CTRL | Qt::Key_N, [this] { showAddAffirmationDialog(); }},
        {Qt::CTRL | Qt::Key_P, [this] { togglePause(); }},
        {Qt::CTRL | Qt::Key_1, [this] { navigateToTab(kDashboardTab); }},
        {Qt::CTRL | Qt::Key_2, [this] { navigateToTab(kAffirmationsTab); }},
        {Qt::CTRL | Qt::Key_3, [this] { navigateToTab(kHistoryTab); }},
        {Qt::CTRL | Qt::Key_4, [this] { navigateToTab(kSettingsTab); }},
    };
    for (const auto& [keys, action] : bindings) {
        // Dialogs are windows of their own, so the shortcuts rest while one is open.
        auto* shortcut = new QShortcut(QKeySequence(keys), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        shortcut->setAutoRepeat(true);
        connect(shortcut, &QShortcut::activated, this, action);
    }
}

void MainScreen::navigateToTab(int index) {
    if (!isMainTab(index) || index == selectedTab_)
        return;
    selectedTab_ = index;
    sidebar_->setSelectedTab(index);
    showScreen(index);
}

void MainScreen::showScreen(int index) {
    if (screen_) {
        // Later, not now: the old screen may be the one asking to navigate.
        dropScreen();
        screen_->deleteLater();
    }
    screen_ = createScreen(index);
    contentLayout_->addWidget(screen_);
    keepShortcutFocus();
}

void MainScreen::releaseScreen() {
    if (!screen_)
        return;
    dropScreen();
    // Once it is gone, with all it held, the fonts it drew with and the allocator's pages
    // are handed back.
    connect(
        screen_, &QObject::destroyed, qApp,
        [] {
            AppFonts::releaseUnusedEngines();
            returnFreeMemoryToSystem();
        },
        Qt::QueuedConnection);
    screen_->deleteLater();
    screen_ = nullptr;
}

void MainScreen::dropScreen() {
    // Hidden first, so the screen saves what it holds while it is still whole.
    screen_->hide();
    contentLayout_->removeWidget(screen_);
}

QWidget* MainScreen::createScreen(int index) {
    if (index == kDashboardTab)
        return new DashboardScreen(services_, clock_, contentPane_);
    if (index == kAffirmationsTab) {
        auto* affirmations = new AffirmationsScreen(services_, clock_, *notices_, contentPane_);
        connect(affirmations, &AffirmationsScreen::generateRequested, this,
                &MainScreen::showGenerateDialog);
        return affirmations;
    }
    if (index == kHistoryTab)
        return new HistoryScreen(services_, clock_, contentPane_);
    auto* settings = new SettingsScreen(services_, contentPane_);
    connect(settings, &SettingsScreen::privacyPolicyRequested, this,
            [this] { (new PrivacyPolicyScreen(*this))->open(); });
    return settings;
}

void MainScreen::keepShortcutFocus() {
    QWidget* focus = window()->focusWidget();
    if (focus != this && !isAncestorOf(focus))
        setFocus(Qt::OtherFocusReason);
}

void MainScreen::togglePause() {
    if (services_.settings.settings().isPaused)
        changePause([this] { services_.settings.resume(); });
    else
        changePause([this] { pauseFor(services_.settings, PauseChoice::fifteenMinutes, clock_); });
}

void MainScreen::changePause(const std::function<void()>& change) {
    try {
        change();
    } catch (const std::exception& error) {
        qCWarning(lcUi).noquote() << kTag << "Could not change the pause:" << error.what();
        notices_->showNotice(Strings::pauseNotChangedNotice(), NoticeBar::Kind::Error);
    }
}

void MainScreen::showAddAffirmationDialog() {
    if (addDialog_)
        return;
    addDialog_ = new AddAffirmationDialog(this);
    addDialog_->setAttribute(Qt::WA_DeleteOnClose);
    connect(addDialog_, &AddAffirmationDialog::addRequested, this,
            [this, dialog = addDialog_](const QString& text) {
                if (dialog)
                    addFromDialog(*dialog, text);
            });
    addDialog_->open();
}

void MainScreen::showGenerateDialog() {
    auto* dialog = new GenerateAIDialog(services_, this);
    connect(dialog, &GenerateAIDialog::generated, this, [this](int count) {
        notices_->showNotice(QStringLiteral("Generated %1 new affirmations!").arg(count),
                             NoticeBar::Kind::Success);
    });
    dialog->open();
}

void MainScreen::addFromDialog(AddAffirmationDialog& dialog, const QString& text) {
    try {
        // A text already in the list is skipped quietly; the preview still shows it.
        services_.affirmations.addAffirmation(text);
    } catch (const std::exception& error) {
        // The dialog stays open with the text, so nothing typed is lost.
        qCWarning(lcUi).noquote() << kTag << "Could not add the affirmation:" << error.what();
        notices_->showNotice(Strings::affirmationNotSavedNotice(), NoticeBar::Kind::Error);
        return;
    }
    dialog.accept();
    runUnawaited(services_.overlay.showPreview(text), lcUi(), kTag,
                 QStringLiteral("Preview flash"));
    notices_->showNotice(Strings::affirmationAddedNotice(), NoticeBar::Kind::Success,
                         kAddedNoticeDuration);
}

void MainScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!screen_)
        showScreen(selectedTab_);
    keepShortcutFocus();
}

void MainScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
}

} // namespace brevola
