#pragma once

#include "models/display_history_entry.h"

#include <QList>
#include <QWidget>

class QStackedWidget;

namespace brevola {

class Clock;
class HistoryList;
class HistoryStatCard;
class IconButton;
struct AppServices;

// The history tab: five summary figures and the flashes received, newest first, grouped
// by day and loaded a page of 100 at a time. The log can be erased from here. It is read
// when the screen opens, on Refresh and after clearing.
class HistoryScreen : public QWidget {
    Q_OBJECT

public:
    HistoryScreen(AppServices& services, const Clock& clock, QWidget* parent = nullptr);

    bool isLoading() const;
    bool isEmptyStateShown() const;
    const QList<DisplayHistoryEntry>& entries() const { return entries_; }
    HistoryList& list() const { return *list_; }
    IconButton& clearButton() const { return *clearButton_; }

    // Reads the first page and the figures again, showing the loading state meanwhile.
    void loadHistory();
    void loadMore();
    // Asks, then erases the whole log.
    void confirmClearHistory();

private:
    void readHistory();
    void showEntries();
    std::optional<QString> shownText(const DisplayHistoryEntry& entry) const;

    AppServices& services_;
    const Clock& clock_;
    QList<DisplayHistoryEntry> entries_;
    bool moreAvailable_ = true;
    QStackedWidget* pages_;
    HistoryList* list_;
    IconButton* clearButton_;
    HistoryStatCard* streak_;
    HistoryStatCard* today_;
    HistoryStatCard* week_;
    HistoryStatCard* month_;
    HistoryStatCard* total_;
};

} // namespace brevola
