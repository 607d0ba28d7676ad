#include "theme/readable_shade.h"

#include <algorithm>
#include <cmath>

namespace brevola {

namespace {

double luminance(const QColor& colour) {
    const auto linear = [](float channel) {
        return channel <= 0.03928f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

bool readsOnAll(const QColor& colour, const QList<QColor>& backgrounds, double ratio) {
    return std::all_of(backgrounds.begin(), backgrounds.end(), [&](const QColor& background) {
        return contrastRatio(colour, background) >= ratio;
    });
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableShade(const QColor& colour, const QList<QColor>& backgrounds, double ratio) {
    if (readsOnAll(colour, backgrounds, ratio))
        return colour;
    // Towards the end of the scale that stands out more from the backgrounds.
    const auto worst = [&](const QColor& end) {
        double lowest = 21;
        for (const QColor& background : backgrounds)
            lowest = std::min(lowest, contrastRatio(end, background));
        return lowest;
    };
    const int step = worst(Qt::black) >= worst(Qt::white) ? -1 : 1;
    const QColor hsl = colour.toHsl();
    QColor shade = colour;
    for (int lightness = hsl.lightness() + step; lightness >= 0 && lightness <= 255;
         lightness += step) {
        shade = QColor(QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness).rgb());
        if (readsOnAll(shade, backgrounds, ratio))
            break;
    }
    return shade;
}

} // namespace brevola
