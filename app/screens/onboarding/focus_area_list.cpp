#include "screens/onboarding/focus_area_list.h"

#include "screens/onboarding/focus_area_row.h"

#include <QVBoxLayout>

namespace brevola {

FocusAreaList::FocusAreaList(QWidget* parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAccessibleName(QStringLiteral("Focus areas"));

    auto* content = new QWidget(this);
    content->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (const GoalCategoryRow& category : kGoalCategoryRows) {
        auto* row = new FocusAreaRow(category.value, content);
        connect(row, &FocusAreaRow::toggleRequested, this, &FocusAreaList::toggle);
        layout->addWidget(row);
        rows_.append(row);
    }
    layout->addStretch(1);
    setWidget(content);
    viewport()->setAutoFillBackground(false);
}

FocusAreaRow& FocusAreaList::row(GoalCategory category) const {
    return *rows_.at(static_cast<qsizetype>(category));
}

void FocusAreaList::toggle(GoalCategory category) {
    const bool tick = !selected_.contains(category);
    if (tick)
        selected_.append(category);
    else
        selected_.removeOne(category);
    row(category).setTicked(tick);
    if (tick)
        emit ticked(category);
}

} // namespace brevola
