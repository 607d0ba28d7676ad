#include "screens/history/history_screen.h"

#include "app_services.h"
#include "core/clock.h"
#include "core/logging.h"
#include "l10n/strings.h"
#include "models/calendar_periods.h"
#include "screens/history/clear_history_dialog.h"
#include "screens/history/history_list.h"
#include "screens/history/history_stat_card.h"
#include "services/settings_service.h"
#include "services/storage_service.h"
#include "theme/style_roles.h"
#include "widgets/flow_layout.h"
#include "widgets/icon_button.h"
#include "widgets/line_icon_label.h"
#include "widgets/screen_header.h"

#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace brevola {

namespace {

const QString kTag = QStringLiteral("[HistoryScreen]");
constexpr int kMargin = 32;

enum Page { LoadingPage, EmptyPage, ListPage };

QWidget* loadingPage(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* spinner = new QProgressBar(page);
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedWidth(160);
    spinner->setAccessibleName(Strings::loading());
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(spinner, 0, Qt::AlignCenter);
    return page;
}

QWidget* emptyPage(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* title = new QLabel(Strings::noHistoryYet(), page);
    setTextStyle(*title, TextStyle::TitleLarge);
    auto* hint = new QLabel(Strings::noHistoryHint(), page);
    setTextStyle(*hint, TextStyle::BodyMedium);
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(12);
    layout->addStretch(1);
    layout->addWidget(new LineIconLabel(LineIcon::History, 56, std::nullopt, page), 0,
                      Qt::AlignHCenter);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addWidget(hint, 0, Qt::AlignHCenter);
    layout->addStretch(2);
    return page;
}

} // namespace

HistoryScreen::HistoryScreen(AppServices& services, const Clock& clock, QWidget* parent)
    : QWidget(parent), services_(services), clock_(clock), pages_(new QStackedWidget(this)),
      list_(new HistoryList([this](const DisplayHistoryEntry& entry) { return shownText(entry); })),
      streak_(new HistoryStatCard(LineIcon::Fire, Strings::streakLabel())),
      today_(new HistoryStatCard(LineIcon::CalendarDay, Strings::todayLabel())),
      week_(new HistoryStatCard(LineIcon::DateRange, Strings::thisWeekLabel())),
      month_(new HistoryStatCard(LineIcon::CalendarMonth, Strings::thisMonthLabel())),
      total_(new HistoryStatCard(LineIcon::History, Strings::totalLoggedLabel())) {
    setAccessibleName(Strings::historyTitle());

    auto* header = new ScreenHeader(Strings::historyTitle(), Strings::historySubtitle(), this);
    connect(header->addAction(LineIcon::Refresh, Strings::refresh()), &QAbstractButton::clicked,
            this, &HistoryScreen::loadHistory);
    clearButton_ = header->addAction(LineIcon::Delete, Strings::clearHistoryAction());
    clearButton_->hide();
    connect(clearButton_, &QAbstractButton::clicked, this, &HistoryScreen::confirmClearHistory);

    auto* cards = new QWidget(this);
    auto* cardsLayout = new FlowLayout(cards, 12);
    for (HistoryStatCard* card : {streak_, today_, week_, month_, total_}) {
        card->setValue(QStringLiteral("0"));
        cardsLayout->addWidget(card);
    }
    streak_->setValue(Strings::dayCount(0));

    connect(list_, &HistoryList::loadMoreRequested, this, &HistoryScreen::loadMore);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(list_);
    pages_->insertWidget(LoadingPage, loadingPage(pages_));
    pages_->insertWidget(EmptyPage, emptyPage(pages_));
    pages_->insertWidget(ListPage, scroll);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, 0);
    layout->setSpacing(20);
    layout->addWidget(header);
    layout->addWidget(cards);
    layout->addWidget(pages_, 1);

    loadHistory();
}

bool HistoryScreen::isLoading() const {
    return pages_->currentIndex() == LoadingPage;
}

bool HistoryScreen::isEmptyStateShown() const {
    return pages_->currentIndex() == EmptyPage;
}

void HistoryScreen::loadHistory() {
    pages_->setCurrentIndex(LoadingPage);
    // After the loading state is on screen, so the window answers at once.
    QTimer::singleShot(0, this, &HistoryScreen::readHistory);
}

void HistoryScreen::readHistory() {
    StorageService& storage = services_.storage;
    const QDateTime now = clock_.now();
    try {
        entries_ = storage.getDisplayHistory(0);
        today_->setValue(QString::number(storage.getTodayDisplayCount()));
        week_->setValue(QString::number(storage.getDisplayCount(startOfWeek(now), now)));
        month_->setValue(QString::number(storage.getDisplayCount(startOfMonth(now), now)));
        streak_->setValue(Strings::dayCount(storage.getCurrentStreak()));
    } catch (const std::exception& error) {
        // The loading state stays until a refresh succeeds.
        qCWarning(lcUi).noquote() << kTag << "Could not read the history:" << error.what();
        return;
    }
    moreAvailable_ = entries_.size() == StorageService::kHistoryPageSize;
    list_->setEntries(entries_, now);
    showEntries();
}

void HistoryScreen::loadMore() {
    QList<DisplayHistoryEntry> page;
    try {
        page = services_.storage.getDisplayHistory(static_cast<int>(entries_.size()));
    } catch (const std::exception& error) {
        qCWarning(lcUi).noquote() << kTag << "Could not read more history:" << error.what();
        return;
    }
    entries_.append(page);
    moreAvailable_ = page.size() == StorageService::kHistoryPageSize;
    list_->appendEntries(page);
    showEntries();
}

void HistoryScreen::showEntries() {
    total_->setValue(QString::number(entries_.size()));
    list_->setMoreAvailable(moreAvailable_);
    clearButton_->setVisible(!entries_.isEmpty());
    pages_->setCurrentIndex(entries_.isEmpty() ? EmptyPage : ListPage);
}

void HistoryScreen::confirmClearHistory() {
    auto* dialog = new ClearHistoryDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &ClearHistoryDialog::clearConfirmed, this, [this, dialog] {
        try {
            services_.storage.clearAllHistory();
        } catch (const std::exception& error) {
            // The dialog stays open and the log as it was.
            qCWarning(lcUi).noquote() << kTag << "Could not clear the history:" << error.what();
            return;
        }
        dialog->accept();
        loadHistory();
    });
    dialog->open();
}

std::optional<QString> HistoryScreen::shownText(const DisplayHistoryEntry& entry) const {
    // Stored texts were rewritten when shown; an older row only has the affirmation's
    // current text, which follows today's perspective.
    if (!entry.affirmationContent || entry.hasStoredText)
        return entry.affirmationContent;
    return services_.settings.applyPerspective(*entry.affirmationContent);
}

} // namespace brevola
