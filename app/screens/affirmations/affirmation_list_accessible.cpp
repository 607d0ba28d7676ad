/*
 * Builds the accessibility tree for the hand-painted affirmation list. A factory, installed once,
 * gives Qt a list interface for each AffirmationListView. That list creates one item interface per
 * model row on demand, and each item creates interfaces on demand for the pieces its tile
 * currently shows. Items and pieces hold only a RowReference (a guarded view pointer and a row
 * index), so names, rectangles and states are read again from the model and the tile geometry on
 * every query. Actions go back through the view's activate, so a screen-reader action does what
 * the matching click or key does. Row interfaces are registered with Qt and deleted on every model
 * reset and when the list interface is destroyed, and each item deletes the pieces it created.
 */
#include "screens/affirmations/affirmation_list_accessible.h"

#include "screens/affirmations/affirmation_list_model.h"
#include "screens/affirmations/affirmation_list_view.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

#include <array>

namespace brevola {

namespace {

// What an item exposes as its children, in the order they are drawn.
enum class TileChild { control, level, info, badge, preview, remove };
// shown() walks this array, so a piece's child index follows drawing order. An index shifts when
// an earlier piece is not drawn for the tile.
constexpr std::array kTileChildren{TileChild::control, TileChild::level,   TileChild::info,
                                   TileChild::badge,   TileChild::preview, TileChild::remove};

// What the accessible pieces of one row share: the view, and the row if it still exists.
class RowReference {
public:
    RowReference(AffirmationListView* view, int row) : view_(view), row_(row) {}

    // A reference turns invalid once the view is destroyed, because the QPointer clears, or once a
    // reset leaves fewer rows than its index. The accessors below assume this check was made
    // first, because at() would otherwise index past the end.
    bool isValid() const { return view_ && row_ < view_->model()->rowCount(); }
    AffirmationListView& view() const { return *view_; }
    int row() const { return row_; }
    const AffirmationListModel& model() const {
        return *static_cast<const AffirmationListModel*>(view_->model());
    }
    const Affirmation& affirmation() const { return model().at(row_); }
    AffirmationTile tile() const { return view_->tileAt(row_); }
    // Accessible rectangles are in global screen coordinates, so viewport rectangles are moved by
    // the viewport's global origin. An empty rectangle stays empty, so a piece that is not drawn
    // reports no area.
    QRect onScreen(const QRect& inViewport) const {
        if (inViewport.isEmpty())
            return {};
        return {view_->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size()};
    }

private:
    QPointer<AffirmationListView> view_;
    int row_;
};

// Plain parts of a non-widget accessible: no object, no window, no editable text.
class PaintedAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessibleInterface* focusChild() const override { return nullptr; }

    // Only the action interface is offered, so tools can invoke actions but find no text, value or
    // table interface here.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// One drawn piece of a tile. The control is a checkbox, level and badge are static text, and info,
// preview and remove are buttons.
class TileChildAccessible final : public PaintedAccessible {
public:
    TileChildAccessible(const RowReference& row, TileChild kind) : row_(row), kind_(kind) {}

    // A piece with an empty rectangle, meaning it is not drawn for this tile at present, counts as
    // invalid even while its row exists.
    bool isValid() const override { return row_.isValid() && !rect().isEmpty(); }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessible::Role role() const override {
        switch (kind_) {
        case TileChild::control:
            return QAccessible::CheckBox;
        case TileChild::level:
        case TileChild::badge:
            return QAccessible::StaticText;
        default:
            return QAccessible::Button;
        }
    }

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || !row_.isValid())
            return {};
        const Affirmation& affirmation = row_.affirmation();
        switch (kind_) {
        case TileChild::control:
            // In selection mode the switch acts as the row's selection box, so it is named as one.
            return row_.model().selectionMode() ? QStringLiteral("Select affirmation")
                                                : AffirmationTile::switchLabel(affirmation);
        case TileChild::level:
            // For example, an affirmation at level 3 reads "Conditioning level 3 of 5".
            return QStringLiteral("Conditioning level %1 of 5")
                .arg(affirmation.conditioningLevel());
        case TileChild::badge:
            return QStringLiteral("Custom affirmation");
        case TileChild::info:
            return row_.tile().toolTip(TilePart::info);
        case TileChild::preview:
            return row_.tile().toolTip(TilePart::preview);
        case TileChild::remove:
            return row_.tile().toolTip(TilePart::remove);
        }
        return {};
    }

    QRect rect() const override {
        if (!row_.isValid())
            return {};
        const AffirmationTile tile = row_.tile();
        switch (kind_) {
        case TileChild::control:
            return row_.onScreen(tile.partRect(TilePart::toggle));
        case TileChild::level:
            return row_.onScreen(tile.levelRect());
        case TileChild::badge:
            return row_.onScreen(tile.badgeRect());
        case TileChild::info:
            return row_.onScreen(tile.partRect(TilePart::info));
        case TileChild::preview:
            return row_.onScreen(tile.partRect(TilePart::preview));
        case TileChild::remove:
            return row_.onScreen(tile.partRect(TilePart::remove));
        }
        return {};
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!row_.isValid())
            return state;
        if (kind_ == TileChild::control) {
            // Only the control is checkable. It is checked when the row is selected in selection
            // mode, or when the affirmation is active otherwise.
            state.checkable = true;
            state.checked = row_.model().selectionMode() ? row_.model().isSelected(row_.row())
                                                         : row_.affirmation().isActive();
        }
        return state;
    }

    QStringList actionNames() const override {
        switch (kind_) {
        case TileChild::control:
            return {toggleAction()};
        case TileChild::info:
        case TileChild::preview:
        case TileChild::remove:
            return {pressAction()};
        default:
            return {};
        }
    }

    // Names not in actionNames are ignored, so level and badge, which have no actions, never reach
    // activate with TilePart::none.
    void doAction(const QString& name) override {
        if (!row_.isValid() || !actionNames().contains(name))
            return;
        row_.view().activate(row_.row(), part());
    }

private:
    TilePart part() const {
        switch (kind_) {
        case TileChild::control:
            return TilePart::toggle;
        case TileChild::info:
            return TilePart::info;
        case TileChild::preview:
            return TilePart::preview;
        case TileChild::remove:
            return TilePart::remove;
        default:
            return TilePart::none;
        }
    }

    RowReference row_;
    TileChild kind_;
};

// One list item per model row. Its pieces are created on first request and live in Qt's registry
// under ids this item keeps.
class TileAccessible final : public PaintedAccessible {
public:
    explicit TileAccessible(const RowReference& row) : row_(row) {}

    // Registered interfaces are not freed by Qt on their own, so every piece this item created is
    // deleted here.
    ~TileAccessible() override {
        for (QAccessible::Id id : std::as_const(children_))
            QAccessible::deleteAccessibleInterface(id);
    }

    bool isValid() const override { return row_.isValid(); }
    QAccessibleInterface* parent() const override {
        return row_.isValid() ? QAccessible::queryAccessibleInterface(&row_.view()) : nullptr;
    }

    // Only the pieces this tile shows: the switch always, badges and buttons as drawn.
    QList<TileChild> shown() const {
        QList<TileChild> kinds;
        if (!row_.isValid())
            return kinds;
        const AffirmationTile tile = row_.tile();
        for (TileChild kind : kTileChildren) {
            const bool present = (kind == TileChild::control) ||
                                 (kind == TileChild::level && !tile.levelRect().isEmpty()) ||
                                 (kind == TileChild::info && tile.hasPart(TilePart::info)) ||
                                 (kind == TileChild::badge && !tile.badgeRect().isEmpty()) ||
                                 (kind == TileChild::preview && tile.hasPart(TilePart::preview)) ||
                                 (kind == TileChild::remove && tile.hasPart(TilePart::remove));
            if (present)
                kinds.append(kind);
        }
        return kinds;
    }

    // The count is recomputed from the tile on each call, so it changes as pieces appear or
    // disappear. indexOfChild and childAt loop over it.
    int childCount() const override { return static_cast<int>(shown().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<TileChild> kinds = shown();
        if (index < 0 || index >= kinds.size())
            return nullptr;
        const TileChild kind = kinds.at(index);
        // Pieces are cached by kind, not by index, so a piece keeps the same interface and id when
        // another piece hides. For example, if info stops being drawn, preview moves from index 3
        // to 2 but stays the same object.
        const int key = static_cast<int>(kind);
        if (!children_.contains(key))
            children_.insert(
                key, QAccessible::registerAccessibleInterface(new TileChildAccessible(row_, kind)));
        return QAccessible::accessibleInterface(children_.value(key));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* candidate = child(i); candidate->rect().contains(x, y))
                return candidate;
        return nullptr;
    }

    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text kind) const override {
        if (!row_.isValid())
            return {};
        const QModelIndex index = row_.model().index(row_.row());
        // Name and description come from the model's accessible roles, so the item reads the
        // model's accessibleText and its fixed description.
        if (kind == QAccessible::Name)
            return index.data(Qt::AccessibleTextRole).toString();
        if (kind == QAccessible::Description)
            return index.data(Qt::AccessibleDescriptionRole).toString();
        return {};
    }

    QRect rect() const override {
        return row_.isValid() ? row_.onScreen(row_.tile().partRect(TilePart::card)) : QRect();
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!row_.isValid())
            return state;
        const AffirmationListView& view = row_.view();
        state.focusable = true;
        // The item is focused only when the view has keyboard focus and this is the current row.
        // It is active whenever it is the current row, even without focus.
        state.focused = view.hasFocus() && view.currentIndex().row() == row_.row();
        state.active = view.currentIndex().row() == row_.row();
        if (row_.model().selectionMode()) {
            state.selectable = true;
            state.selected = row_.model().isSelected(row_.row());
        }
        return state;
    }

    // Return edits (or selects), Space switches (or selects).
    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }

    // Press goes to the card, which edits or selects. Toggle goes to the switch, which switches or
    // selects, the same as Return and Space in the view.
    void doAction(const QString& name) override {
        if (!row_.isValid())
            return;
        if (name == pressAction())
            row_.view().activate(row_.row(), TilePart::card);
        else if (name == toggleAction())
            row_.view().activate(row_.row(), TilePart::toggle);
    }

private:
    RowReference row_;
    // Mutable because child() is const but fills the cache lazily.
    mutable QHash<int, QAccessible::Id> children_;
};

// A piece finds its item by asking the list for its row's child. That returns the cached item, or
// creates it if a reset has dropped it.
QAccessibleInterface* TileChildAccessible::parent() const {
    if (!row_.isValid())
        return nullptr;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&row_.view());
    return list ? list->child(row_.row()) : nullptr;
}

class AffirmationListViewAccessible final : public QAccessibleWidget {
public:
    explicit AffirmationListViewAccessible(AffirmationListView* view)
        : QAccessibleWidget(view, QAccessible::List) {
        // Rows are rebuilt on every reset; their items start afresh with them.
        QObject::connect(view->model(), &QAbstractItemModel::modelReset, view,
                         [this] { dropRows(); });
    }

    ~AffirmationListViewAccessible() override { dropRows(); }

    // One child for every model row, not only the visible rows. The view never scrolls and is
    // sized to hold all of them.
    int childCount() const override { return view().model()->rowCount(); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Row items are cached by row index until the next reset, when dropRows discards them and
        // fresh items are built on request.
        if (!rows_.contains(index))
            rows_.insert(index, QAccessible::registerAccessibleInterface(
                                    new TileAccessible(RowReference(&view(), index))));
        return QAccessible::accessibleInterface(rows_.value(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        // Only items already created are searched. Any interface not in the cache gives -1.
        for (auto it = rows_.cbegin(); it != rows_.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        // Qt passes screen coordinates. They are mapped into the viewport and resolved with the
        // view's own indexAt, so the row is y divided by the row height.
        const QPoint inViewport = view().viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = view().indexAt(inViewport);
        return index.isValid() ? child(index.row()) : nullptr;
    }

    // There is a focus child only while the view has focus and a valid current index.
    QAccessibleInterface* focusChild() const override {
        if (!view().hasFocus() || !view().currentIndex().isValid())
            return nullptr;
        return child(view().currentIndex().row());
    }

private:
    AffirmationListView& view() const { return *static_cast<AffirmationListView*>(widget()); }

    // Deleting each row item through Qt's registry runs its destructor, which deletes that item's
    // pieces too.
    void dropRows() {
        for (QAccessible::Id id : std::as_const(rows_))
            QAccessible::deleteAccessibleInterface(id);
        rows_.clear();
    }

    mutable QHash<int, QAccessible::Id> rows_;
};

// Returns nullptr for any other object, so Qt keeps looking for a different interface for it.
QAccessibleInterface* listFactory(const QString&, QObject* object) {
    if (auto* view = qobject_cast<AffirmationListView*>(object))
        return new AffirmationListViewAccessible(view);
    return nullptr;
}

} // namespace

void installAffirmationListAccessibility(AffirmationListView& view) {
    // The static is initialised once per process, so the factory is installed once however many
    // views call this.
    static const bool installed = [] {
        QAccessible::installFactory(listFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // While the view was being built it was a plain list view, and Qt may already have
    // described it as one (when assistive tools were listening); that description would
    // be kept for good, so it gives way to ours.
    QAccessibleInterface* described = QAccessible::queryAccessibleInterface(&view);
    // The dynamic_cast check keeps an interface this file already created, for example when called
    // a second time for the same view.
    if (described && !dynamic_cast<AffirmationListViewAccessible*>(described))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(described));
}

} // namespace brevola
