#pragma once

#include "services/api_service.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

namespace brevola {

// Whatever writes new affirmations: fifteen texts for the goals (labels) in the perspective
// ("first_person" or "second_person"), or an ApiException with a code that
// getLocalisedErrorMessage explains.
class AffirmationGenerator {
public:
    virtual ~AffirmationGenerator() = default;
    virtual QCoro::Task<GenerationResult>
    generateAffirmations(QStringList goals, QString perspective,
                         std::optional<QString> personalContext = std::nullopt) = 0;
};

} // namespace brevola
