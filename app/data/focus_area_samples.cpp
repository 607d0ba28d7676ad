#include "data/focus_area_samples.h"

namespace brevola {

namespace {

struct FocusAreaSample {
    const char* categoryId;
    const char* sentence;
};

constexpr FocusAreaSample kSamples[] = {
    {"confidence", "I trust my judgment and act without hesitation"},
    {"leadership", "I lead with clarity and conviction"},
    {"focus", "I direct my attention with precision"},
    {"discipline", "I follow through on my commitments"},
    {"wealth", "I create and capture value consistently"},
    {"resilience", "I adapt and overcome obstacles with composure"},
    {"communication", "I communicate with precision and empathy"},
    {"mindset", "I choose my response to every situation deliberately"},
    {"health", "I treat my body as the foundation of my success"},
    {"relationships", "I build deep, meaningful connections"},
    {"creativity", "I think in ways that produce new ideas"},
    {"purpose", "I connect my daily work to the impact I want to have"},
};

} // namespace

std::optional<QString> focusAreaSample(const QString& categoryId) {
    for (const FocusAreaSample& sample : kSamples) {
        if (categoryId == QLatin1String(sample.categoryId))
            return QString::fromUtf8(sample.sentence);
    }
    return std::nullopt;
}

} // namespace brevola
