#pragma once

#include "models/goal_category.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace brevola {

class AffirmationService;
struct AppServices;

// Writes the first settings for the chosen focus areas (in the order they were ticked) and
// fills the list: generated affirmations when the generation service answers, otherwise
// the built-in ones of those areas switched on. Marks onboarding complete either way.
// Yields the text explaining a failed generation, or none when it worked.
QCoro::Task<std::optional<QString>> prepareFirstAffirmations(AppServices& services,
                                                             QList<GoalCategory> goals);

// Switches on every built-in affirmation of the given areas that is off.
void enableDefaultAffirmations(AffirmationService& affirmations, const QList<GoalCategory>& goals);

} // namespace brevola
