#include "screens/generation/generation_request.h"

#include "models/goal_category.h"

namespace brevola {

QStringList goalLabels(const QStringList& goalIds) {
    QStringList labels;
    for (const QString& id : goalIds) {
        const std::optional<GoalCategory> goal = goalCategoryFromId(id);
        labels.append(goal ? label(*goal) : id);
    }
    return labels;
}

QString perspectiveText(Perspective perspective) {
    return perspective == Perspective::firstPerson ? QStringLiteral("first_person")
                                                   : QStringLiteral("second_person");
}

} // namespace brevola
