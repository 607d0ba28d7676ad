#include "screens/onboarding/first_affirmations.h"

#include "app_services.h"
#include "l10n/error_codes.h"
#include "screens/generation/generation_request.h"
#include "services/affirmation_service.h"
#include "services/generation_service.h"
#include "services/settings_service.h"

#include <QStringList>

#include <exception>

namespace brevola {

namespace {

constexpr int kFirstFlashDurationMs = 750;

QStringList identifiersOf(const QList<GoalCategory>& goals) {
    QStringList identifiers;
    for (GoalCategory goal : goals)
        identifiers.append(identifier(goal));
    return identifiers;
}

QStringList labelsOf(const QList<GoalCategory>& goals) {
    QStringList labels;
    for (GoalCategory goal : goals)
        labels.append(label(goal));
    return labels;
}

} // namespace

QCoro::Task<std::optional<QString>> prepareFirstAffirmations(AppServices& services,
                                                             QList<GoalCategory> goals) {
    services.settings.setPerspective(Perspective::firstPerson);
    services.settings.setFlashDuration(kFirstFlashDurationMs);
    services.settings.setSelectedGoals(identifiersOf(goals));

    std::optional<QString> failure;
    try {
        const GenerationResult result = co_await services.generation.generateAffirmations(
            labelsOf(goals), perspectiveText(Perspective::firstPerson));
        for (const QString& text : result.affirmations)
            services.affirmations.addAffirmation(text, {.category = generatedCategory()});
    } catch (const ApiException& error) {
        failure = getLocalisedErrorMessage(error);
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    // Texts added before a failure stay; the chosen areas' built-in ones join them.
    if (failure)
        enableDefaultAffirmations(services.affirmations, goals);

    services.settings.completeOnboarding();
    co_return failure;
}

void enableDefaultAffirmations(AffirmationService& affirmations, const QList<GoalCategory>& goals) {
    for (GoalCategory goal : goals) {
        for (const Affirmation& affirmation : affirmations.getByCategory(identifier(goal))) {
            if (!affirmation.isActive())
                affirmations.toggleAffirmation(affirmation.id());
        }
    }
}

} // namespace brevola
