/*
 * Builds the dashboard from five stat cards in a three-column grid and a seven-day bar chart.
 * These sit inside a stack that switches between a loading page and the scrolling content.
 * loadStats shows the loading page and defers readStats to the event loop; readStats reads every
 * display figure from storage and only then reveals the content, and a failed read leaves the
 * loading page up. The total and active counts come from the affirmation service instead and are
 * refreshed on each changed signal, whatever the loading state.
 */
#include "screens/dashboard/dashboard_screen.h"

#include "app_services.h"
#include "core/clock.h"
#include "core/logging.h"
#include "l10n/strings.h"
#include "models/calendar_periods.h"
#include "screens/dashboard/bar_chart.h"
#include "screens/dashboard/dash_stat_card.h"
#include "services/affirmation_service.h"
#include "services/storage_service.h"
#include "theme/app_theme.h"
#include "theme/status_colours.h"
#include "theme/style_roles.h"
#include "widgets/heading_label.h"
#include "widgets/icon_button.h"
#include "widgets/screen_header.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace brevola {

namespace {

constexpr int kMargin = 32;

// Indices into pages_; insertWidget uses them below, so their order must match the order the pages
// are inserted.
enum Page { LoadingPage, ContentPage };

QWidget* loadingPage(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* spinner = new QProgressBar(page);
    // A range of 0 to 0 turns the progress bar into an indeterminate busy indicator.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedWidth(160);
    spinner->setAccessibleName(Strings::loading());
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(spinner, 0, Qt::AlignCenter);
    return page;
}

} // namespace

DashboardScreen::DashboardScreen(AppServices& services, const Clock& clock, QWidget* parent)
    : QWidget(parent), services_(services), clock_(clock), pages_(new QStackedWidget(this)),
      streak_(new DashStatCard(LineIcon::Fire, Strings::streakLabel(), AppTheme::accent())),
      today_(new DashStatCard(LineIcon::CalendarDay, Strings::todayLabel(),
                              StatusColours::positive())),
      week_(new DashStatCard(LineIcon::DateRange, Strings::thisWeekLabel(),
                             StatusColours::caution())),
      total_(new DashStatCard(LineIcon::Quote, Strings::totalLabel(), std::nullopt)),
      active_(new DashStatCard(LineIcon::CheckCircle, Strings::activeLabel(),
                               StatusColours::positive())),
      chart_(new BarChart) {
    setAccessibleName(Strings::dashboardTitle());

    auto* content = new QWidget;
    auto* cards = new QGridLayout;
    cards->setSpacing(16);
    const QList<DashStatCard*> grid{streak_, today_, week_, total_, active_};
    for (int i = 0; i < grid.size(); ++i)
        cards->addWidget(grid[i], i / 3, i % 3);
    // Placeholders until the first read succeeds; total and active are filled by
    // showAffirmationCounts below.
    streak_->setValue(Strings::dayCount(0));
    today_->setValue(QStringLiteral("0"));
    week_->setValue(QStringLiteral("0"));
    for (int column = 0; column < 3; ++column)
        cards->setColumnStretch(column, 1);

    auto* chartHeading = new HeadingLabel(Strings::lastSevenDays(), content);
    setTextStyle(*chartHeading, TextStyle::TitleLarge);

    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addLayout(cards);
    column->addSpacing(8);
    column->addWidget(chartHeading);
    column->addWidget(chart_);
    column->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    pages_->insertWidget(LoadingPage, loadingPage(pages_));
    pages_->insertWidget(ContentPage, scroll);

    auto* header = new ScreenHeader(Strings::dashboardTitle(), Strings::dashboardSubtitle(), this);
    connect(header->addAction(LineIcon::Refresh, Strings::refresh()), &QAbstractButton::clicked,
            this, &DashboardScreen::loadStats);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, 0);
    layout->setSpacing(24);
    layout->addWidget(header);
    layout->addWidget(pages_, 1);

    connect(&services_.affirmations, &AffirmationService::changed, this,
            &DashboardScreen::showAffirmationCounts);
    // The affirmation counts are set before the first read, so they are already in place whenever
    // the content page appears.
    showAffirmationCounts();
    loadStats();
}

bool DashboardScreen::isLoading() const {
    // The loading page is index 0, so this also stays true while a failed read keeps that page
    // showing.
    return pages_->currentIndex() == LoadingPage;
}

void DashboardScreen::loadStats() {
    pages_->setCurrentIndex(LoadingPage);
    // After the loading state is on screen, so the window answers at once.
    QTimer::singleShot(0, this, &DashboardScreen::readStats);
}

void DashboardScreen::readStats() {
    StorageService& storage = services_.storage;
    const QDateTime now = clock_.now();
    try {
        // All four reads finish before any card is updated, so a throw part way leaves every card
        // on its previous figures.
        const int streak = storage.getCurrentStreak();
        const int today = storage.getTodayDisplayCount();
        const int week = storage.getDisplayCount(startOfWeek(now), now);
        const QList<DailyCount> days = storage.getDailyDisplayCounts();
        streak_->setValue(Strings::dayCount(streak));
        today_->setValue(QString::number(today));
        week_->setValue(QString::number(week));
        // The current date lets the chart pick the column to draw as today.
        chart_->setDays(days, now.date());
    } catch (const std::exception& error) {
        // The loading state stays until a refresh succeeds.
        qCWarning(lcUi).noquote() << "[DashboardScreen] Could not read the statistics:"
                                  << error.what();
        return;
    }
    pages_->setCurrentIndex(ContentPage);
}

// Runs on construction and on every AffirmationService::changed, so total and active follow the
// list without a reload.
void DashboardScreen::showAffirmationCounts() {
    const QList<Affirmation>& affirmations = services_.affirmations.affirmations();
    total_->setValue(QString::number(affirmations.size()));
    active_->setValue(
        QString::number(std::count_if(affirmations.begin(), affirmations.end(),
                                      [](const Affirmation& a) { return a.isActive(); })));
}

} // namespace brevola
