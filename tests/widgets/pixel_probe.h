#pragma once

#include "qt_printers.h"

#include <QColor>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

namespace brevola::test {

// The colour on screen at a point of a widget, rendered now with everything behind it.
inline QColor shownAt(QWidget& widget, QPoint point) {
    QWidget& window = *widget.window();
    return window.grab().toImage().pixelColor(widget.mapTo(&window, point));
}

inline QColor shownAtCentre(QWidget& widget) {
    return shownAt(widget, widget.rect().center());
}

// Anti-aliasing and blending leave a little slack in rendered colours.
inline ::testing::AssertionResult looksLike(const QColor& actual, const QColor& expected,
                                            int tolerance = 3) {
    if (std::abs(actual.red() - expected.red()) <= tolerance &&
        std::abs(actual.green() - expected.green()) <= tolerance &&
        std::abs(actual.blue() - expected.blue()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "shows " << actual.name().toStdString() << ", expected "
                                         << expected.name().toStdString();
}

// Colour over an opaque background at the given strength.
inline QColor blended(const QColor& over, const QColor& background, double alpha) {
    auto mix = [alpha](int top, int bottom) {
        return static_cast<int>(top * alpha + bottom * (1.0 - alpha) + 0.5);
    };
    return QColor(mix(over.red(), background.red()), mix(over.green(), background.green()),
                  mix(over.blue(), background.blue()));
}

} // namespace brevola::test
