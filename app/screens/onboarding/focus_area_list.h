#pragma once

#include "models/goal_category.h"

#include <QList>
#include <QScrollArea>

namespace brevola {

class FocusAreaRow;

// The twelve goal categories in their declared order; the ticked ones are kept in the
// order the user ticked them.
class FocusAreaList : public QScrollArea {
    Q_OBJECT
public:
    explicit FocusAreaList(QWidget* parent = nullptr);

    const QList<GoalCategory>& selected() const { return selected_; }
    // Ticks an unticked category (appending it) or unticks a ticked one.
    void toggle(GoalCategory category);
    FocusAreaRow& row(GoalCategory category) const;

signals:
    void ticked(GoalCategory category);

private:
    QList<FocusAreaRow*> rows_;
    QList<GoalCategory> selected_;
};

} // namespace brevola
