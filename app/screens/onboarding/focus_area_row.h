#pragma once

#include "models/goal_category.h"

#include <QWidget>

class QCheckBox;

namespace brevola {

// One goal category to tick: a check box, the label and its description. A click anywhere
// on the row toggles it, as does the check box itself (Space when it has focus).
class FocusAreaRow : public QWidget {
    Q_OBJECT
public:
    FocusAreaRow(GoalCategory category, QWidget* parent = nullptr);

    GoalCategory category() const { return category_; }
    bool isTicked() const;
    // Changes the look only; nothing is announced.
    void setTicked(bool ticked);
    QCheckBox& checkBox() const { return *checkBox_; }

signals:
    void toggleRequested(GoalCategory category);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    GoalCategory category_;
    QCheckBox* checkBox_;
};

} // namespace brevola
