#pragma once

#include "models/affirmation.h"

#include <QAbstractListModel>
#include <QSet>

namespace brevola {

// The displayed affirmations for the list view, with the view state each tile draws:
// selection mode, the selected ids and whether drag handles are shown. Replaced as a whole
// on each refresh, so one service notification costs one reset however many rows changed.
class AffirmationListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void show(QList<Affirmation> affirmations, bool reorderable, bool selectionMode,
              QSet<QString> selected);

    int rowCount(const QModelIndex& parent = {}) const override;
    // Display: the content. Accessible text: what a screen reader says for the tile.
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const Affirmation& at(int row) const { return affirmations_.at(row); }
    const QList<Affirmation>& affirmations() const { return affirmations_; }
    bool reorderable() const { return reorderable_; }
    bool selectionMode() const { return selectionMode_; }
    bool isSelected(int row) const { return selected_.contains(at(row).id()); }

    // "{content}, enabled" or ", disabled", then ", custom affirmation" and ", category: {id}".
    static QString accessibleText(const Affirmation& affirmation);

private:
    QList<Affirmation> affirmations_;
    bool reorderable_ = false;
    bool selectionMode_ = false;
    QSet<QString> selected_;
};

} // namespace brevola
