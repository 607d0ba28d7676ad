#pragma once

#include "models/affirmation.h"

#include <QPalette>
#include <QRect>

class QPainter;

namespace brevola {

// What a point on a tile hits.
enum class TilePart { none, card, handle, toggle, info, preview, remove };

struct TileState {
    bool reorderable = false;
    bool selectionMode = false;
    bool selected = false;
    bool focused = false;
};

// One affirmation's card in the list: where its elements sit in the row, what a point
// hits and how it is drawn. The list paints tiles instead of keeping a widget per row, so
// ten thousand affirmations cost no more than the few on screen.
class AffirmationTile {
public:
    // Every row has the same height, so the list lays out in constant time.
    static constexpr int kRowHeight = 112;

    AffirmationTile(const Affirmation& affirmation, const QRect& row, TileState state);

    TilePart partAt(const QPoint& point) const;
    // Where a part sits in the view; empty for a part this tile does not have.
    QRect partRect(TilePart part) const;
    bool hasPart(TilePart part) const { return !partRect(part).isEmpty(); }
    // The "Custom" badge and the conditioning dots; empty when the tile shows none.
    QRect badgeRect() const;
    QRect levelRect() const;
    QString toolTip(TilePart part) const;
    void paint(QPainter& painter, const QPalette& palette) const;

    // The switch's label for assistive technology.
    static QString switchLabel(const Affirmation& affirmation);
    static bool hasDeleteButton(const Affirmation& affirmation, bool selectionMode);

private:
    bool hasMetaLine() const;
    QRect infoRect() const;
    bool hasPlan() const;
    int contentLineLimit() const;
    void paintControl(QPainter& painter, const QPalette& palette) const;
    void paintText(QPainter& painter, const QPalette& palette) const;
    void paintMetaLine(QPainter& painter, const QPalette& palette, const QRect& line) const;
    void paintButtons(QPainter& painter, const QPalette& palette) const;

    const Affirmation& affirmation_;
    TileState state_;
    QRect card_;
    QRect handle_;
    QRect control_;
    QRect text_;
    QRect badge_;
    QRect preview_;
    QRect remove_;
    QRect info_;
};

} // namespace brevola
