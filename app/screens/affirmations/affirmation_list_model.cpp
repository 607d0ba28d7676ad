/*
 * Holds the rows and view flags that the painted affirmation list reads. show replaces everything
 * inside one begin and end reset pair, so views and the accessibility layer see a single reset.
 * data serves the display text and the two accessible roles.
 */
#include "screens/affirmations/affirmation_list_model.h"

namespace brevola {

// All arguments are moved into the members between beginResetModel and endResetModel. Views
// therefore drop every row index they held.
void AffirmationListModel::show(QList<Affirmation> affirmations, bool reorderable,
                                bool selectionMode, QSet<QString> selected) {
    beginResetModel();
    affirmations_ = std::move(affirmations);
    reorderable_ = reorderable;
    selectionMode_ = selectionMode;
    selected_ = std::move(selected);
    endResetModel();
}

int AffirmationListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat, so any valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(affirmations_.size());
}

QVariant AffirmationListModel::data(const QModelIndex& index, int role) const {
    // Rows past the end return an empty value instead of reaching at().
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Affirmation& affirmation = at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return affirmation.content();
    case Qt::AccessibleTextRole:
        return accessibleText(affirmation);
    case Qt::AccessibleDescriptionRole:
        // Every row gets the same description.
        return QStringLiteral("Double tap to edit");
    default:
        return {};
    }
}

Qt::ItemFlags AffirmationListModel::flags(const QModelIndex& index) const {
    // The invalid index, which is the root, accepts drops so rows can land between items. Rows can
    // be dragged only while reorderable.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (reorderable_)
        flags |= Qt::ItemIsDragEnabled;
    return flags;
}

// For example, an active custom affirmation "Breathe" in category "calm" gives "Breathe, enabled,
// custom affirmation, category: calm".
QString AffirmationListModel::accessibleText(const Affirmation& affirmation) {
    QString text = affirmation.content() + (affirmation.isActive() ? QStringLiteral(", enabled")
                                                                   : QStringLiteral(", disabled"));
    if (affirmation.isCustom())
        text += QStringLiteral(", custom affirmation");
    if (affirmation.category())
        text += QStringLiteral(", category: ") + *affirmation.category();
    return text;
}

} // namespace brevola
