#pragma once

#include "models/affirmation.h"

#include <QSet>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace brevola {

class AffirmationFileFlows;
class AffirmationListModel;
class AffirmationListView;
class AffirmationStatusBanner;
class AffirmationsHeader;
class Clock;
class EmptyState;
class FilterPills;
class NoticeBar;
class SelectionBar;
class StatChip;
class TodayHeroCard;
struct AppServices;

// The second tab: every affirmation in the user's order, to search, filter, switch on and
// off, preview, edit, delete, reorder and select in bulk, with the add, bulk-add, library,
// import, export and generation functions. Refreshes from the affirmation service, once per
// turn of the event loop however many changes it announced.
class AffirmationsScreen : public QWidget {
    Q_OBJECT

public:
    AffirmationsScreen(AppServices& services, const Clock& clock, NoticeBar& notices,
                       QWidget* parent = nullptr);
    ~AffirmationsScreen() override;

    // The list as shown: the search result (or everything), narrowed to the filter.
    const QList<Affirmation>& displayed() const;
    bool isFiltered() const { return !query_.isEmpty() || filter_.has_value(); }
    bool selectionMode() const { return selectionMode_; }
    // In the order they were chosen.
    const QStringList& selectedIds() const { return selectedOrder_; }
    const std::optional<QString>& categoryFilter() const { return filter_; }

    void enterSelectionMode(const QString& id);
    void exitSelectionMode();
    void toggleSelection(const QString& id);
    // The menu's "Select All": every affirmation, also those hidden by search or filter.
    void selectEverything();
    // The header's "Select All": the displayed ones, or none when all of them are selected.
    void toggleSelectDisplayed();
    void setCategoryFilter(const std::optional<QString>& category);

    void confirmDelete(const Affirmation& affirmation);
    void confirmBulkDelete();
    void generate();
    void openAddDialog();
    void openEditDialog(const Affirmation& affirmation);
    void openBulkAddDialog();
    void openLibraryDialog();
    void openMoment(const Affirmation& affirmation);

    AffirmationsHeader& header() const { return *header_; }
    QLineEdit& searchField() const { return *search_; }
    QToolButton& clearSearchButton() const { return *clearSearch_; }
    FilterPills& filterPills() const { return *pills_; }
    AffirmationListView& list() const { return *list_; }
    EmptyState& emptyState() const { return *empty_; }
    SelectionBar& selectionBar() const { return *selectionBar_; }
    TodayHeroCard& todayCard() const { return *todayCard_; }
    AffirmationStatusBanner& banner() const { return *banner_; }
    AffirmationFileFlows& fileFlows() const { return *fileFlows_; }
    QList<StatChip*> statChips() const { return {total_, active_, custom_}; }

    // Applies any refresh still waiting for the event loop.
    void refreshNow();

signals:
    // "Generate" with focus areas set: the generation dialog's turn.
    void generateRequested();

private:
    QWidget* buildContent();
    void connectList();
    void scheduleRefresh();
    void refresh();
    void orderTabs();
    void setQuery(const QString& query);
    void reorder(int oldIndex, int newIndex);
    void showSelectionState();
    // Runs a change of the affirmations; a failure is logged and shown as an error notice.
    void change(const char* what, const std::function<void()>& action);
    const Affirmation* find(const QString& id) const;

    AppServices& services_;
    const Clock& clock_;
    NoticeBar& notices_;

    QString query_;
    std::optional<QString> filter_;
    bool selectionMode_ = false;
    QStringList selectedOrder_;
    QSet<QString> selected_;
    bool refreshPending_ = false;

    AffirmationListModel* model_;
    QScrollArea* scroll_;
    AffirmationStatusBanner* banner_;
    AffirmationsHeader* header_;
    TodayHeroCard* todayCard_;
    QLineEdit* search_;
    QToolButton* clearSearch_;
    FilterPills* pills_;
    StatChip* total_;
    StatChip* active_;
    StatChip* custom_;
    AffirmationListView* list_;
    // Under the list when more affirmations match than it can hold.
    QLabel* moreRows_;
    EmptyState* empty_;
    SelectionBar* selectionBar_;
    AffirmationFileFlows* fileFlows_;
};

} // namespace brevola
