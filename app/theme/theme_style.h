#pragma once

#include <QProxyStyle>

class QApplication;

namespace brevola {

// Fusion with the theme's check boxes and radio buttons, which a style sheet cannot draw
// without bitmaps: filled with the accent when on, outlined in the secondary text colour
// (the palette's PlaceholderText) when off.
class ThemeStyle : public QProxyStyle {
    Q_OBJECT

public:
    ThemeStyle();

    // Makes this the application's style unless it already is.
    static void installOn(QApplication& application);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    void drawCheckBox(const QStyleOption& option, QPainter& painter) const;
    void drawRadioButton(const QStyleOption& option, QPainter& painter) const;
};

} // namespace brevola
