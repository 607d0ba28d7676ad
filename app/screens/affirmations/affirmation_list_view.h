#pragma once

#include "screens/affirmations/affirmation_tile.h"

#include <QListView>
#include <QPoint>
#include <QTimer>

namespace brevola {

class AffirmationListModel;

// The affirmation tiles, drawn rather than built from widgets. Mouse: a click on the card
// edits (selects in selection mode), a long press starts selection mode, the switch,
// preview, delete and info spots act on their own, and the handle drags to reorder.
// Keyboard: Space switches (or selects), Return edits (or selects), Delete asks to delete,
// Ctrl+Up and Ctrl+Down move the affirmation, the menu key offers every action.
// The list never scrolls itself: it is as tall as its rows and sits in the screen's
// scrolling area.
class AffirmationListView : public QListView {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kLongPress{500};
    // The most rows the list holds: it is as tall as its rows, and neither it nor the page
    // around it can be taller than QWIDGETSIZE_MAX pixels (some 150,000 rows); rows past
    // that could not be reached. What is left is room for the rest of the page.
    static constexpr int kMostRows = 149'000;
    static_assert(QWIDGETSIZE_MAX - kMostRows * AffirmationTile::kRowHeight > 80'000);

    explicit AffirmationListView(AffirmationListModel& model, QWidget* parent = nullptr);

    // Resizes to the model's rows.
    void fitToRows();
    AffirmationTile tileAt(int row) const;
    // Rows span the whole width; the view's own layout only knows their height.
    QModelIndex indexAt(const QPoint& point) const override;
    QRect visualRect(const QModelIndex& index) const override;
    // What a click on that part of the row does.
    void activate(int row, TilePart part);

signals:
    void toggleRequested(const QString& id);
    void editRequested(const QString& id);
    void deleteRequested(const QString& id);
    void previewRequested(const QString& id);
    void infoRequested();
    void longPressed(const QString& id);
    void selectToggled(const QString& id);
    // Drag-and-drop convention: newIndex counts positions before the row is taken out.
    void reorderRequested(int oldIndex, int newIndex);
    // While a tile is dragged, where the pointer is, so the scrolling area can follow.
    void dragMovedTo(const QPoint& globalPosition);
    void currentRowShown(const QRect& rowInView);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void rememberCurrent();
    void restoreCurrent();
    void dragRow(int row);
    void showActions(int row, const QPoint& globalPosition);
    int dropIndexAt(const QPoint& position) const;

    AffirmationListModel& model_;
    QTimer longPress_;
    int pressedRow_ = -1;
    TilePart pressedPart_ = TilePart::none;
    QPoint pressPosition_;
    bool longPressFired_ = false;
    // The current affirmation across a reset of the rows, so the keyboard carries on there.
    QString currentId_;
    int currentRow_ = -1;
};

} // namespace brevola
