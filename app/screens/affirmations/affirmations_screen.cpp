/*
 * Runs the affirmations page: a scrolling area holding the banner, header, today card, search,
 * category pills, count chips, list, row-limit note and empty state, above a selection bar. Clicks
 * from the header, list, pills and bar either change the screen's own state (query, category
 * filter, selection mode and selected ids) and refresh, or call the affirmation service through
 * change, which turns a thrown exception into a log line and an error notice. The service's
 * changed signal leads to at most one deferred refresh per pass of the event loop. refresh
 * rebuilds every shown value from the service's list and that state. The selection is kept twice,
 * as a set for lookups and as a list for order and count, and every method that edits one edits
 * the other.
 */
#include "screens/affirmations/affirmations_screen.h"

#include "app_services.h"
#include "core/clock.h"
#include "core/logging.h"
#include "core/unawaited_task.h"
#include "l10n/strings.h"
#include "screens/affirmations/affirmation_file_flows.h"
#include "screens/affirmations/affirmation_info_button.h"
#include "screens/affirmations/affirmation_list_model.h"
#include "screens/affirmations/affirmation_list_view.h"
#include "screens/affirmations/affirmations_header.h"
#include "screens/affirmations/dialogs/affirmation_editor_dialog.h"
#include "screens/affirmations/dialogs/affirmation_library_dialog.h"
#include "screens/affirmations/dialogs/bulk_add_dialog.h"
#include "screens/affirmations/empty_state.h"
#include "screens/affirmations/filter_pills.h"
#include "screens/affirmations/search_field.h"
#include "screens/affirmations/selection_bar.h"
#include "screens/affirmations/stat_chip.h"
#include "screens/affirmations/todays_affirmation.h"
#include "screens/moment/moment_screen.h"
#include "services/affirmation_service.h"
#include "services/overlay_service.h"
#include "services/settings_service.h"
#include "theme/app_theme.h"
#include "theme/status_colours.h"
#include "widgets/affirmation_status_banner.h"
#include "widgets/confirm_dialog.h"
#include "widgets/notice_bar.h"
#include "widgets/today_hero_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace brevola {

namespace {

// Prefix for this screen's log lines.
const QString kTag = QStringLiteral("[AffirmationsScreen]");
constexpr int kMargin = 32;
// How close to the page's top or bottom edge, in pixels, a dragged tile must come before the page
// scrolls.
constexpr int kEdgeScroll = 48;

} // namespace

AffirmationsScreen::AffirmationsScreen(AppServices& services, const Clock& clock,
                                       NoticeBar& notices, QWidget* parent)
    : QWidget(parent), services_(services), clock_(clock), notices_(notices),
      model_(new AffirmationListModel(this)) {
    setObjectName(QStringLiteral("affirmationsScreen"));
    setAccessibleName(QStringLiteral("Affirmations"));
    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    // The page scrolls to whatever control has the focus; it is no stop of its own.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // buildContent creates header_, todayCard_, search_, pills_, list_ and the rest, so it has to
    // run before the connections below use them.
    scroll_->setWidget(buildContent());

    selectionBar_ = new SelectionBar(this);
    fileFlows_ = new AffirmationFileFlows(services_.affirmations, notices_, this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(scroll_, 1);
    layout->addWidget(selectionBar_);

    connect(header_, &AffirmationsHeader::generateClicked, this, &AffirmationsScreen::generate);
    connect(header_, &AffirmationsHeader::addClicked, this, &AffirmationsScreen::openAddDialog);
    connect(header_, &AffirmationsHeader::cancelSelectionClicked, this,
            &AffirmationsScreen::exitSelectionMode);
    connect(header_, &AffirmationsHeader::selectAllClicked, this,
            &AffirmationsScreen::toggleSelectDisplayed);
    // Each case returns the void result of its call, so no break statements are needed.
    connect(header_, &AffirmationsHeader::menuChosen, this,
            [this](AffirmationsHeader::MenuEntry entry) {
                using Entry = AffirmationsHeader::MenuEntry;
                switch (entry) {
                case Entry::selectAll:
                    return selectEverything();
                case Entry::library:
                    return openLibraryDialog();
                case Entry::bulkAdd:
                    return openBulkAddDialog();
                case Entry::importFile:
                    return runUnawaited(fileFlows_->importFromFile(), lcUi(), kTag,
                                        QStringLiteral("Import"));
                case Entry::exportJson:
                    return runUnawaited(fileFlows_->exportAffirmations(), lcUi(), kTag,
                                        QStringLiteral("Export"));
                case Entry::importJson:
                    return runUnawaited(fileFlows_->importAffirmations(), lcUi(), kTag,
                                        QStringLiteral("JSON import"));
                }
            });
    // The card may have no affirmation, and then a tap does nothing.
    connect(todayCard_, &TodayHeroCard::tapped, this, [this] {
        if (todayCard_->affirmation())
            openMoment(*todayCard_->affirmation());
    });
    connect(search_, &QLineEdit::textChanged, this, &AffirmationsScreen::setQuery);
    // Clearing the field emits textChanged, so setQuery runs with an empty query and hides this
    // button again.
    connect(clearSearch_, &QToolButton::clicked, search_, &QLineEdit::clear);
    connect(pills_, &FilterPills::chosen, this, &AffirmationsScreen::setCategoryFilter);
    connect(empty_, &EmptyState::addClicked, this, &AffirmationsScreen::openAddDialog);
    // Selection mode ends whether or not the change succeeded. change has already reported any
    // failure.
    connect(selectionBar_, &SelectionBar::enableClicked, this, [this] {
        change("enable", [this] { services_.affirmations.setAffirmationsActive(selected_, true); });
        exitSelectionMode();
    });
    connect(selectionBar_, &SelectionBar::disableClicked, this, [this] {
        change("disable",
               [this] { services_.affirmations.setAffirmationsActive(selected_, false); });
        exitSelectionMode();
    });
    connect(selectionBar_, &SelectionBar::deleteClicked, this,
            &AffirmationsScreen::confirmBulkDelete);
    connectList();
    connect(&services_.affirmations, &AffirmationService::changed, this,
            &AffirmationsScreen::scheduleRefresh);
    // While disconnected, the service's change signals are not heard at all. The finish handler
    // below reconnects and refreshes once.
    connect(fileFlows_, &AffirmationFileFlows::bulkChangeStarted, this, [this] {
        // A long import announces every line; the list follows once it has finished.
        disconnect(&services_.affirmations, &AffirmationService::changed, this,
                   &AffirmationsScreen::scheduleRefresh);
    });
    connect(fileFlows_, &AffirmationFileFlows::bulkChangeFinished, this, [this] {
        // UniqueConnection stops a finish that has no matching start from connecting
        // scheduleRefresh twice.
        connect(&services_.affirmations, &AffirmationService::changed, this,
                &AffirmationsScreen::scheduleRefresh, Qt::UniqueConnection);
        refresh();
    });
    // The first fill of every part of the page.
    refresh();
}

AffirmationsScreen::~AffirmationsScreen() = default;

// Every widget is parented to content, which the scroll area takes over. The clear button is a
// child of the search field but is placed beside it in searchRow. The layout's order is the page's
// top-to-bottom order, and the final stretch keeps everything at the top when the page is shorter
// than the view.
QWidget* AffirmationsScreen::buildContent() {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("affirmationsContent"));
    banner_ = new AffirmationStatusBanner(services_.settings, services_.overlay, clock_, content);
    header_ = new AffirmationsHeader(content);
    todayCard_ = new TodayHeroCard(content);

    search_ = new SearchField(content);
    clearSearch_ = new QToolButton(search_);
    clearSearch_->setText(QStringLiteral("✕"));
    clearSearch_->setToolTip(QStringLiteral("Clear search"));
    clearSearch_->setAccessibleName(QStringLiteral("Clear search"));
    clearSearch_->setAutoRaise(true);
    clearSearch_->setCursor(Qt::PointingHandCursor);
    clearSearch_->hide();
    auto* searchRow = new QHBoxLayout;
    searchRow->setSpacing(6);
    searchRow->addWidget(search_, 1);
    searchRow->addWidget(clearSearch_);

    pills_ = new FilterPills(content);
    total_ = new StatChip(QStringLiteral("Total"), QColor(), content);
    active_ = new StatChip(QStringLiteral("Active"), StatusColours::positive(), content);
    custom_ = new StatChip(QStringLiteral("Custom"), AppTheme::accent(), content);
    auto* chips = new QHBoxLayout;
    chips->setSpacing(10);
    for (StatChip* chip : {total_, active_, custom_})
        chips->addWidget(chip);
    chips->addStretch(1);

    list_ = new AffirmationListView(*model_, content);
    moreRows_ = new QLabel(content);
    moreRows_->setWordWrap(true);
    moreRows_->hide();
    empty_ = new EmptyState(content);

    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(16);
    layout->addWidget(banner_);
    layout->addWidget(header_);
    layout->addWidget(todayCard_);
    layout->addLayout(searchRow);
    layout->addWidget(pills_);
    layout->addLayout(chips);
    layout->addWidget(list_);
    layout->addWidget(moreRows_);
    layout->addWidget(empty_);
    layout->addStretch(1);
    return content;
}

// The list sends ids. Every handler that needs the record looks it up again with find, and does
// nothing when the id no longer matches an affirmation.
void AffirmationsScreen::connectList() {
    AffirmationService& service = services_.affirmations;
    connect(list_, &AffirmationListView::toggleRequested, this,
            [this, &service](const QString& id) {
                // id is captured by value, and the service is captured by reference for the moment
                // change runs the action.
                change("switch", [&service, id] { service.toggleAffirmation(id); });
            });
    connect(list_, &AffirmationListView::editRequested, this, [this](const QString& id) {
        if (const Affirmation* affirmation = find(id))
            openEditDialog(*affirmation);
    });
    connect(list_, &AffirmationListView::deleteRequested, this, [this](const QString& id) {
        if (const Affirmation* affirmation = find(id))
            confirmDelete(*affirmation);
    });
    connect(list_, &AffirmationListView::previewRequested, this, [this](const QString& id) {
        if (const Affirmation* affirmation = find(id))
            runUnawaited(
                services_.overlay.showPreview(affirmation->content(), affirmation->imagePath()),
                lcUi(), kTag, QStringLiteral("Preview flash"));
    });
    connect(list_, &AffirmationListView::infoRequested, this, [this] {
        auto* dialog = new ResearchNoteDialog(conditioningLevelNote(), window());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
    connect(list_, &AffirmationListView::longPressed, this,
            &AffirmationsScreen::enterSelectionMode);
    connect(list_, &AffirmationListView::selectToggled, this, &AffirmationsScreen::toggleSelection);
    connect(list_, &AffirmationListView::reorderRequested, this, &AffirmationsScreen::reorder);
    connect(list_, &AffirmationListView::currentRowShown, this, [this](const QRect& row) {
        // The row's centre is mapped from the list's viewport into the scrolled content. The
        // vertical margin of half a row plus 8 pixels brings the whole row and 8 pixels around it
        // into view.
        const QPoint centre = list_->viewport()->mapTo(scroll_->widget(), row.center());
        scroll_->ensureVisible(centre.x(), centre.y(), 0, row.height() / 2 + 8);
    });
    connect(list_, &AffirmationListView::dragMovedTo, this, [this](const QPoint& global) {
        // Dragging near the top or bottom edge scrolls the page.
        const int y = scroll_->viewport()->mapFromGlobal(global).y();
        QScrollBar* bar = scroll_->verticalScrollBar();
        if (y < kEdgeScroll)
            bar->setValue(bar->value() - 20);
        else if (y > scroll_->viewport()->height() - kEdgeScroll)
            bar->setValue(bar->value() + 20);
    });
}

// The rows in the model: after the search, the category filter and the row cap.
const QList<Affirmation>& AffirmationsScreen::displayed() const {
    return model_->affirmations();
}

// Searches every affirmation, not only the displayed ones, one by one. The pointer points into the
// service's list, so it should be used before the service changes again.
const Affirmation* AffirmationsScreen::find(const QString& id) const {
    for (const Affirmation& affirmation : services_.affirmations.affirmations())
        if (affirmation.id() == id)
            return &affirmation;
    return nullptr;
}

// Many changed signals in one pass of the event loop lead to one refresh. refresh clears the flag,
// so if something refreshes directly first, the queued call finds nothing to do.
void AffirmationsScreen::scheduleRefresh() {
    if (refreshPending_)
        return;
    refreshPending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (refreshPending_)
            refresh();
    });
}

// Runs a refresh now only when one is still waiting, for example to bring the page up to date at
// once.
void AffirmationsScreen::refreshNow() {
    if (refreshPending_)
        refresh();
}

// Runs on every refresh, after the pills are shown, so the tab order covers whatever pills are
// present.
void AffirmationsScreen::orderTabs() {
    // The pills are made after the list, but the keyboard meets them where the eye does:
    // between the search field and the list.
    QWidget* previous = clearSearch_;
    for (QPushButton* pill : pills_->pills()) {
        setTabOrder(previous, pill);
        previous = pill;
    }
    setTabOrder(previous, list_);
}

void AffirmationsScreen::refresh() {
    refreshPending_ = false;
    const AffirmationService& service = services_.affirmations;
    const QList<Affirmation>& all = service.affirmations();

    // Ids whose affirmation has gone leave the selection; an emptied selection ends.
    if (!selectedOrder_.isEmpty()) {
        QSet<QString> ids;
        ids.reserve(all.size());
        for (const Affirmation& affirmation : all)
            ids.insert(affirmation.id());
        // The set is rebuilt from the pruned list so the two stay the same. An emptied selection
        // also leaves selection mode.
        selectedOrder_.removeIf([&ids](const QString& id) { return !ids.contains(id); });
        selected_ = QSet<QString>(selectedOrder_.cbegin(), selectedOrder_.cend());
        if (selectedOrder_.isEmpty())
            selectionMode_ = false;
    }

    // The search goes through the service. The category filter is applied to its result here.
    QList<Affirmation> shown = query_.isEmpty() ? all : service.search(query_);
    if (filter_)
        shown.removeIf([this](const Affirmation& a) { return a.category() != filter_; });

    QSet<QString> categories;
    int activeCount = 0;
    int customCount = 0;
    // The chips and pills count every affirmation, not only the ones shown, so they do not change
    // with the search or filter.
    for (const Affirmation& affirmation : all) {
        if (affirmation.category())
            categories.insert(*affirmation.category());
        activeCount += affirmation.isActive() ? 1 : 0;
        customCount += affirmation.isCustom() ? 1 : 0;
    }
    QStringList pillCategories(categories.cbegin(), categories.cend());
    // Sorted so the pills keep a stable order; taken from a QSet, they would come in hash order.
    pillCategories.sort();
    pills_->setVisible(!pillCategories.isEmpty());
    pills_->show(pillCategories, filter_);
    orderTabs();
    total_->setCount(static_cast<int>(all.size()));
    active_->setCount(activeCount);
    custom_->setCount(customCount);

    const qsizetype matching = shown.size();
    // A copy of the first rows, not the whole list cut down: unfiltered, the list shares
    // the service's, and cutting it would first copy every record.
    if (matching > AffirmationListView::kMostRows)
        shown = shown.first(AffirmationListView::kMostRows);
    // Example: 150,000 matches are cut to 149,000, and the note reads "Showing the first 149,000
    // of 150,000". %L groups the digits for the locale.
    moreRows_->setVisible(matching > shown.size());
    moreRows_->setText(QStringLiteral("Showing the first %L1 of %L2 affirmations. Search or "
                                      "choose a category to find the others.")
                           .arg(shown.size())
                           .arg(matching));

    // Read before shown is moved into the model.
    const bool isEmpty = shown.isEmpty();
    // Rows can be reordered only when the list shows the whole collection in order, the same
    // condition reorder checks.
    model_->show(std::move(shown), !isFiltered() && !selectionMode_, selectionMode_, selected_);
    list_->setVisible(!isEmpty);
    empty_->setVisible(isEmpty);
    if (isEmpty) {
        if (query_.isEmpty())
            empty_->showNoAffirmations();
        else
            empty_->showNoMatches();
    }
    showSelectionState();
}

// With nothing displayed, allSelected stays false, so the header offers "Select All". In selection
// mode the today card hides. The bar at the bottom shows only while something is selected.
void AffirmationsScreen::showSelectionState() {
    if (selectionMode_) {
        bool allSelected = !displayed().isEmpty();
        for (const Affirmation& affirmation : displayed())
            if (!selected_.contains(affirmation.id())) {
                allSelected = false;
                break;
            }
        header_->showSelection(static_cast<int>(selectedOrder_.size()), allSelected);
        todayCard_->hide();
    } else {
        header_->showNormal();
        // The today card is worked out from all affirmations and the clock's current time, not
        // from the filtered rows.
        const auto today = todaysAffirmation(services_.affirmations.affirmations(), clock_.now());
        todayCard_->setAffirmation(today);
        todayCard_->setVisible(today.has_value());
    }
    selectionBar_->setVisible(selectionMode_ && !selectedOrder_.isEmpty());
}

void AffirmationsScreen::setQuery(const QString& query) {
    query_ = query;
    clearSearch_->setVisible(!query.isEmpty());
    refresh();
}

void AffirmationsScreen::setCategoryFilter(const std::optional<QString>& category) {
    filter_ = category;
    refresh();
}

// The long-pressed row becomes the first selected, and an id that is already selected is not added
// twice.
void AffirmationsScreen::enterSelectionMode(const QString& id) {
    selectionMode_ = true;
    if (!selected_.contains(id)) {
        selected_.insert(id);
        selectedOrder_.append(id);
    }
    refresh();
}

void AffirmationsScreen::exitSelectionMode() {
    selectionMode_ = false;
    selected_.clear();
    selectedOrder_.clear();
    refresh();
}

// Unselecting the last id ends selection mode. exitSelectionMode refreshes itself, hence the early
// return.
void AffirmationsScreen::toggleSelection(const QString& id) {
    if (selected_.remove(id)) {
        selectedOrder_.removeOne(id);
        if (selectedOrder_.isEmpty())
            return exitSelectionMode();
    } else {
        selected_.insert(id);
        selectedOrder_.append(id);
    }
    refresh();
}

// Adds every affirmation, including ones hidden by the search or filter, in the service's order
// after any already selected.
void AffirmationsScreen::selectEverything() {
    selectionMode_ = true;
    for (const Affirmation& affirmation : services_.affirmations.affirmations())
        if (!selected_.contains(affirmation.id())) {
            selected_.insert(affirmation.id());
            selectedOrder_.append(affirmation.id());
        }
    refresh();
}

// When every displayed row is already selected (or nothing is displayed), the whole selection is
// cleared, including ids not displayed. Selection mode stays on with nothing selected, and the bar
// at the bottom hides.
void AffirmationsScreen::toggleSelectDisplayed() {
    bool allSelected = true;
    for (const Affirmation& affirmation : displayed())
        allSelected = allSelected && selected_.contains(affirmation.id());
    if (allSelected) {
        selected_.clear();
        selectedOrder_.clear();
    } else {
        for (const Affirmation& affirmation : displayed())
            if (!selected_.contains(affirmation.id())) {
                selected_.insert(affirmation.id());
                selectedOrder_.append(affirmation.id());
            }
    }
    refresh();
}

// Ignoring the request here keeps a drag in a narrowed list from moving the wrong records.
void AffirmationsScreen::reorder(int oldIndex, int newIndex) {
    // Positions in the list are positions in the collection only while nothing narrows it.
    if (isFiltered() || selectionMode_)
        return;
    change("reorder",
           [this, oldIndex, newIndex] { services_.affirmations.reorder(oldIndex, newIndex); });
}

// Catches only std::exception. The failure is logged under the verb given and shown to the user as
// an error notice, and the page is not refreshed here.
void AffirmationsScreen::change(const char* what, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        qCWarning(lcUi).noquote() << kTag << "Could not" << what << "affirmations:" << error.what();
        notices_.showNotice(QStringLiteral("The change could not be saved. Please try again."),
                            NoticeBar::Kind::Error);
    }
}

// The id is copied into the action so it does not depend on the affirmation reference, which
// points into the service's list.
void AffirmationsScreen::confirmDelete(const Affirmation& affirmation) {
    const bool confirmed = ConfirmDialog::ask(
        QStringLiteral("Delete Affirmation"),
        QStringLiteral("Are you sure you want to delete this affirmation?\n\n\"%1\"")
            .arg(affirmation.content()),
        QStringLiteral("Delete"), this);
    if (confirmed)
        change("delete",
               [this, id = affirmation.id()] { services_.affirmations.deleteAffirmation(id); });
}

// The count comes from the ordered list, and the ids are captured as a copy of the set before
// exitSelectionMode clears it.
void AffirmationsScreen::confirmBulkDelete() {
    const int count = static_cast<int>(selectedOrder_.size());
    const bool confirmed =
        ConfirmDialog::ask(QStringLiteral("Delete Affirmations"),
                           QStringLiteral("Are you sure you want to delete %1 affirmation%2?")
                               .arg(count)
                               .arg(Strings::pluralEnding(count)),
                           QStringLiteral("Delete"), this);
    if (!confirmed)
        return;
    change("delete", [this, ids = selected_] { services_.affirmations.deleteAffirmations(ids); });
    exitSelectionMode();
}

// Without chosen goals the user gets a warning and no request is sent.
void AffirmationsScreen::generate() {
    if (services_.settings.selectedGoals().isEmpty()) {
        notices_.showNotice(QStringLiteral("Please configure your focus areas in Settings first."),
                            NoticeBar::Kind::Warning);
        return;
    }
    emit generateRequested();
}

// std::nullopt means a new affirmation. open shows the dialog window-modal and returns at once,
// and WA_DeleteOnClose frees it when it closes. The other dialogs below follow the same pattern.
void AffirmationsScreen::openAddDialog() {
    auto* dialog = new AffirmationEditorDialog(services_, notices_, std::nullopt, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void AffirmationsScreen::openEditDialog(const Affirmation& affirmation) {
    auto* dialog = new AffirmationEditorDialog(services_, notices_, affirmation, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void AffirmationsScreen::openBulkAddDialog() {
    auto* dialog = new BulkAddDialog(services_.affirmations, notices_, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void AffirmationsScreen::openLibraryDialog() {
    auto* dialog = new AffirmationLibraryDialog(services_.affirmations, notices_, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

// Shows the moment screen over this screen's top-level window.
void AffirmationsScreen::openMoment(const Affirmation& affirmation) {
    MomentScreen::show(*window(), services_, affirmation);
}

} // namespace brevola
