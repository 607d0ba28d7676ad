/*
 * A hand-painted list of affirmation tiles built on QListView. It keeps QListView's model, current
 * index, key handling and drag plumbing, but uses fixed-height rows (row = y / kRowHeight) and
 * paints each row through AffirmationTile. Presses, releases, keys, menu choices and accessibility
 * actions all become signals through activate. The view never changes the model: edits, switches,
 * deletions and reorders go out as requests and come back as a model reset, around which the view
 * keeps the current affirmation by id and resizes to fit every row. A press records its row and
 * part. A release on the same part activates it, a drag from the handle starts a row drag, and a
 * long press on the card emits longPressed and cancels the release.
 */
#include "screens/affirmations/affirmation_list_view.h"

#include "screens/affirmations/affirmation_list_accessible.h"
#include "screens/affirmations/affirmation_list_model.h"

#include <QApplication>
#include <QDrag>
#include <QHelpEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace brevola {

namespace {

// This MIME type carries the source row number as text. Drags are accepted only when they come
// from this view with this format.
const QString kRowMime = QStringLiteral("application/x-brevola-affirmation-row");

// Only tells the view how tall a row is; the view paints the tiles itself.
class RowHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Only the height matters to the view. With uniform item sizes, one hint serves every row.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {1, AffirmationTile::kRowHeight};
    }
};

// Row n spans from n * kRowHeight down one row height, across the full viewport width.
QRect rowRect(int row, int width) {
    return {0, row * AffirmationTile::kRowHeight, width, AffirmationTile::kRowHeight};
}

} // namespace

AffirmationListView::AffirmationListView(AffirmationListModel& model, QWidget* parent)
    : QListView(parent), model_(model) {
    // The model is held by reference and set on the view, so it must outlive the view.
    setModel(&model_);
    setItemDelegate(new RowHeightDelegate(this));
    setUniformItemSizes(true);
    setSpacing(0);
    setFrameShape(QFrame::NoFrame);
    // With both scroll bars off and fitToRows sizing the view to every row, the view never scrolls
    // itself. It reports positions outward through currentRowShown and dragMovedTo instead.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setAutoScroll(false);
    setMouseTracking(true);
    setAccessibleName(QStringLiteral("Affirmations"));
    viewport()->setAutoFillBackground(false);

    longPress_.setSingleShot(true);
    longPress_.setInterval(kLongPress);
    // pressedRow_ is checked again because a release or a reset may have cleared it before the
    // timer fired. Setting longPressFired_ makes the release that follows do nothing.
    connect(&longPress_, &QTimer::timeout, this, [this] {
        if (pressedRow_ < 0 || model_.selectionMode())
            return;
        longPressFired_ = true;
        emit longPressed(model_.at(pressedRow_).id());
    });
    connect(&model_, &QAbstractItemModel::modelReset, this, &AffirmationListView::fitToRows);
    // modelAboutToBeReset fires while the old rows are still present, so the current id is read
    // from the old data. fitToRows and restoreCurrent run after the reset.
    connect(&model_, &QAbstractItemModel::modelAboutToBeReset, this,
            &AffirmationListView::rememberCurrent);
    connect(&model_, &QAbstractItemModel::modelReset, this, &AffirmationListView::restoreCurrent);
    // Installed last, after the model is set, so the accessible list can connect to the model's
    // reset.
    installAffirmationListAccessibility(*this);
}

void AffirmationListView::rememberCurrent() {
    const int row = currentIndex().row();
    currentRow_ = row;
    currentId_ = row >= 0 && row < model_.rowCount() ? model_.at(row).id() : QString();
}

void AffirmationListView::restoreCurrent() {
    // With no current row, or an empty list, nothing is restored.
    if (currentRow_ < 0 || model_.rowCount() == 0)
        return;
    // The same affirmation wherever it went; if it has gone, the row where it was.
    int row = qMin(currentRow_, model_.rowCount() - 1);
    for (int candidate = 0; candidate < model_.rowCount(); ++candidate) {
        if (model_.at(candidate).id() == currentId_) {
            row = candidate;
            break;
        }
    }
    // NoUpdate moves the current index without changing the selection.
    selectionModel()->setCurrentIndex(model_.index(row, 0), QItemSelectionModel::NoUpdate);
}

void AffirmationListView::fitToRows() {
    // Any press in progress is dropped, because its row index may now name a different
    // affirmation.
    pressedRow_ = -1;
    longPress_.stop();
    setFixedHeight(model_.rowCount() * AffirmationTile::kRowHeight);
}

AffirmationTile AffirmationListView::tileAt(int row) const {
    // The tile is focused only for the current row while the view has keyboard focus.
    const bool focused = hasFocus() && currentIndex().row() == row;
    return AffirmationTile(model_.at(row), rowRect(row, viewport()->width()),
                           {.reorderable = model_.reorderable(),
                            .selectionMode = model_.selectionMode(),
                            .selected = model_.isSelected(row),
                            .focused = focused});
}

QModelIndex AffirmationListView::indexAt(const QPoint& point) const {
    // Points above, left of or right of the viewport give an invalid index. Points below the last
    // row give one too, because model_.index returns an invalid index for an out-of-range row.
    if (point.y() < 0 || point.x() < 0 || point.x() >= viewport()->width())
        return {};
    return model_.index(point.y() / AffirmationTile::kRowHeight, 0);
}

QRect AffirmationListView::visualRect(const QModelIndex& index) const {
    return index.isValid() ? rowRect(index.row(), viewport()->width()) : QRect();
}

void AffirmationListView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRect area = event->rect();
    const int rows = model_.rowCount();
    // Only rows that meet the dirty area are painted. With no rows, last is -1 and the loop does
    // not run.
    const int first = qMax(0, area.top() / AffirmationTile::kRowHeight);
    const int last = qMin(rows - 1, area.bottom() / AffirmationTile::kRowHeight);
    for (int row = first; row <= last; ++row)
        tileAt(row).paint(painter, palette());
}

void AffirmationListView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    // Only left-button presses on a row are handled here. Any other press goes to QListView.
    pressedRow_ = index.isValid() && event->button() == Qt::LeftButton ? index.row() : -1;
    longPressFired_ = false;
    if (pressedRow_ < 0)
        return QListView::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    setCurrentIndex(index);
    pressPosition_ = event->position().toPoint();
    pressedPart_ = tileAt(pressedRow_).partAt(pressPosition_);
    // The long-press timer runs only for presses on the card body, not on the switch, buttons or
    // handle.
    if (pressedPart_ == TilePart::card)
        longPress_.start();
}

void AffirmationListView::mouseMoveEvent(QMouseEvent* event) {
    if (pressedRow_ < 0 || !(event->buttons() & Qt::LeftButton))
        return;
    // The press counts as a drag only after moving the platform's drag distance, measured as a
    // Manhattan length.
    const bool moved = (event->position().toPoint() - pressPosition_).manhattanLength() >=
                       QApplication::startDragDistance();
    if (!moved)
        return;
    longPress_.stop();
    if (pressedPart_ == TilePart::handle && model_.reorderable()) {
        const int row = pressedRow_;
        // pressedRow_ is cleared before the drag runs, so the release after the drop activates
        // nothing.
        pressedRow_ = -1;
        dragRow(row);
    }
}

void AffirmationListView::mouseReleaseEvent(QMouseEvent* event) {
    longPress_.stop();
    const int row = pressedRow_;
    pressedRow_ = -1;
    // A release activates only on the row and part that were pressed, so sliding off a button
    // cancels it. Releases after a long press are ignored.
    if (row < 0 || longPressFired_ || event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || index.row() != row)
        return;
    const TilePart part = tileAt(row).partAt(event->position().toPoint());
    if (part == pressedPart_)
        activate(row, part);
}

void AffirmationListView::mouseDoubleClickEvent(QMouseEvent* event) {
    // A second click is just another click on a tile.
    mousePressEvent(event);
}

// One dispatch shared by mouse, keyboard, context menu and accessibility. In selection mode the
// card and the switch both toggle selection. Handle and none do nothing.
void AffirmationListView::activate(int row, TilePart part) {
    const Affirmation& affirmation = model_.at(row);
    const QString id = affirmation.id();
    const bool selecting = model_.selectionMode();
    switch (part) {
    case TilePart::card:
        if (selecting)
            emit selectToggled(id);
        else
            emit editRequested(id);
        break;
    case TilePart::toggle:
        if (selecting)
            emit selectToggled(id);
        else
            emit toggleRequested(id);
        break;
    case TilePart::info:
        emit infoRequested();
        break;
    case TilePart::preview:
        emit previewRequested(id);
        break;
    case TilePart::remove:
        emit deleteRequested(id);
        break;
    case TilePart::handle:
    case TilePart::none:
        break;
    }
}

void AffirmationListView::keyPressEvent(QKeyEvent* event) {
    const int row = currentIndex().row();
    // Without a valid current row, every key gets QListView's default handling.
    if (row < 0 || row >= model_.rowCount())
        return QListView::keyPressEvent(event);
    const bool selecting = model_.selectionMode();
    const int rows = model_.rowCount();
    switch (event->key()) {
    case Qt::Key_Space:
        activate(row, TilePart::toggle);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        activate(row, TilePart::card);
        return;
    case Qt::Key_Delete:
        // Delete acts only when the tile would show a remove button, and is consumed either way.
        if (AffirmationTile::hasDeleteButton(model_.at(row), selecting))
            activate(row, TilePart::remove);
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (event->modifiers() & Qt::ControlModifier) {
            if (!model_.reorderable())
                return;
            const bool up = event->key() == Qt::Key_Up;
            if ((up && row > 0) || (!up && row < rows - 1))
                emit reorderRequested(row, up ? row - 1 : row + 2);
            return;
        }
        // Plain Up and Down fall through to QListView, which moves the current row.
        break;
    case Qt::Key_Menu:
        // The menu key opens the actions at the centre of the current row.
        showActions(row, viewport()->mapToGlobal(rowRect(row, viewport()->width()).center()));
        return;
    default:
        break;
    }
    QListView::keyPressEvent(event);
}

void AffirmationListView::contextMenuEvent(QContextMenuEvent* event) {
    const QModelIndex index = indexAt(viewport()->mapFromGlobal(event->globalPos()));
    // A menu request outside every row, such as one from the keyboard, falls back to the current
    // row.
    const int row = index.isValid() ? index.row() : currentIndex().row();
    if (row >= 0 && row < model_.rowCount())
        showActions(row, event->globalPos());
}

void AffirmationListView::showActions(int row, const QPoint& globalPosition) {
    const Affirmation& affirmation = model_.at(row);
    const bool selecting = model_.selectionMode();
    // The menu runs modally through exec. Each action calls activate, or emits a signal, with the
    // row and id it captured.
    QMenu menu(this);
    menu.setAccessibleName(QStringLiteral("Affirmation actions"));
    if (selecting) {
        menu.addAction(model_.isSelected(row) ? QStringLiteral("Deselect")
                                              : QStringLiteral("Select"),
                       this, [this, row] { activate(row, TilePart::card); });
    } else {
        menu.addAction(QStringLiteral("Edit"), this,
                       [this, row] { activate(row, TilePart::card); });
        menu.addAction(AffirmationTile::switchLabel(affirmation), this,
                       [this, row] { activate(row, TilePart::toggle); });
        menu.addAction(QStringLiteral("Preview flash"), this,
                       [this, row] { activate(row, TilePart::preview); });
        menu.addAction(QStringLiteral("Select"), this,
                       [this, id = affirmation.id()] { emit longPressed(id); });
        // The conditioning-level explanation is offered only when the level is above 0.
        if (affirmation.conditioningLevel() > 0)
            menu.addAction(QStringLiteral("Why Conditioning Level?"), this,
                           [this] { emit infoRequested(); });
        if (AffirmationTile::hasDeleteButton(affirmation, selecting))
            menu.addAction(QStringLiteral("Delete affirmation"), this,
                           [this, row] { activate(row, TilePart::remove); });
    }
    menu.exec(globalPosition);
}

void AffirmationListView::dragRow(int row) {
    auto* mime = new QMimeData;
    // The row number is stored as decimal text, and dropEvent parses it back.
    mime->setData(kRowMime, QByteArray::number(row));
    const QRect rect = rowRect(row, viewport()->width());
    // The pixmap is sized in device pixels, and the device pixel ratio is set so the tile paints
    // in logical coordinates.
    QPixmap picture(rect.size() * devicePixelRatioF());
    picture.setDevicePixelRatio(devicePixelRatioF());
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        // Translating by the row's top-left draws the tile at the pixmap's origin instead of at
        // its place in the list.
        painter.translate(-rect.topLeft());
        tileAt(row).paint(painter, palette());
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(picture);
    // The hot spot keeps the cursor over the same point of the tile that was pressed.
    drag->setHotSpot(pressPosition_ - rect.topLeft());
    // Only the service moves rows: the drop asks it, and nothing is removed here.
    drag->exec(Qt::MoveAction);
}

// Returns an insertion point from 0 to rowCount. For example, with kRowHeight 60, y = 150 is row
// 2, 30 pixels in, which is not past half, so 2. y = 151 gives 3, and any y below the last row
// gives rowCount.
int AffirmationListView::dropIndexAt(const QPoint& position) const {
    const int row = position.y() / AffirmationTile::kRowHeight;
    if (position.y() < 0)
        return 0;
    if (row >= model_.rowCount())
        return model_.rowCount();
    const bool lowerHalf =
        position.y() - row * AffirmationTile::kRowHeight > AffirmationTile::kRowHeight / 2;
    return row + (lowerHalf ? 1 : 0);
}

void AffirmationListView::dragEnterEvent(QDragEnterEvent* event) {
    if (event->source() == this && event->mimeData()->hasFormat(kRowMime))
        event->acceptProposedAction();
    else
        event->ignore();
}

void AffirmationListView::dragMoveEvent(QDragMoveEvent* event) {
    if (event->source() != this || !event->mimeData()->hasFormat(kRowMime))
        return event->ignore();
    event->acceptProposedAction();
    // Reports the cursor's global position on every move over the view.
    emit dragMovedTo(viewport()->mapToGlobal(event->position().toPoint()));
}

void AffirmationListView::dropEvent(QDropEvent* event) {
    if (event->source() != this || !event->mimeData()->hasFormat(kRowMime))
        return event->ignore();
    bool ok = false;
    const int from = event->mimeData()->data(kRowMime).toInt(&ok);
    const int to = dropIndexAt(event->position().toPoint());
    // IgnoreAction keeps QListView's InternalMove from moving or removing rows itself.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    // A target equal to from or from + 1 would leave the row where it is. For example, from 2 and
    // to 3 inserts before row 3, so row 2 stays put, and no request is sent.
    if (ok && from >= 0 && from < model_.rowCount() && to != from && to != from + 1)
        emit reorderRequested(from, to);
}

bool AffirmationListView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        const QString tip =
            index.isValid() ? tileAt(index.row()).toolTip(tileAt(index.row()).partAt(help->pos()))
                            : QString();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, viewport());
        // Returning true consumes the event, so QListView does not show its own item tooltip.
        return true;
    }
    return QListView::viewportEvent(event);
}

void AffirmationListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QListView::currentChanged(current, previous);
    // The whole viewport is repainted, so both the old and the new current tiles redraw their
    // focus state.
    viewport()->update();
    if (current.isValid())
        emit currentRowShown(rowRect(current.row(), viewport()->width()));
}

} // namespace brevola
