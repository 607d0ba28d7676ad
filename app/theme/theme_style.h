#pragma once

#include <QProxyStyle>

class QApplication;
class QStyleOptionSlider;

namespace brevola {

// Fusion with the theme's controls that a style sheet cannot draw without bitmaps. Colours
// come from the palette: Highlight is the accent, Mid the field colour, PlaceholderText the
// secondary text.
// - Check boxes and radio buttons: filled with the accent when on, outlined when off.
// - Combo boxes open a list below the field (Fusion's menu over the field cuts the list
//   short under the style sheet's padding, behind scroll arrows).
// - Dialog button boxes end with the main action, after Cancel, as the hand-built dialogs
//   do, whatever the desktop's own order.
// - Horizontal sliders: accent track up to a round accent thumb, field colour after it,
//   and a faint accent halo while the thumb is hovered, held or focused.
class ThemeStyle : public QProxyStyle {
    Q_OBJECT

public:
    ThemeStyle();

    // Makes this the application's style unless it already is.
    static void installOn(QApplication& application);

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

private:
    void drawCheckBox(const QStyleOption& option, QPainter& painter) const;
    void drawRadioButton(const QStyleOption& option, QPainter& painter) const;
    void drawSlider(const QStyleOptionSlider& option, QPainter& painter,
                    const QWidget* widget) const;
};

} // namespace brevola
