#include "theme/theme_style.h"

#include "theme/colour_alpha.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

namespace brevola {

namespace {

constexpr int kIndicatorSize = 18;
constexpr qreal kOutlineWidth = 2.0;
constexpr qreal kDisabledOpacity = 0.38;
// The slider's handle area holds the halo; the thumb and track sit inside it.
constexpr int kSliderHaloDiameter = 28;
constexpr qreal kSliderThumbDiameter = 18.0;
constexpr qreal kSliderTrackHeight = 4.0;

QRectF indicatorBox(const QStyleOption& option) {
    const qreal side = std::min(option.rect.width(), option.rect.height());
    QRectF box(0, 0, side, side);
    box.moveCenter(QRectF(option.rect).center());
    return box;
}

void prepare(const QStyleOption& option, QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    if (!(option.state & QStyle::State_Enabled))
        painter.setOpacity(kDisabledOpacity);
}

} // namespace

ThemeStyle::ThemeStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ThemeStyle::installOn(QApplication& application) {
    // The application owns its style (through the style sheet's wrapper once there is
    // one), which is how an installed one is found again. Installing a style re-polishes
    // every widget, so it happens once.
    if (application.findChild<ThemeStyle*>() == nullptr)
        QApplication::setStyle(new ThemeStyle);
}

int ThemeStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const {
    switch (hint) {
    case SH_ComboBox_Popup:
        return 0;
    case SH_DialogButtonLayout:
        return QDialogButtonBox::GnomeLayout;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

int ThemeStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                            const QWidget* widget) const {
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return kIndicatorSize;
    case PM_SliderThickness:
    case PM_SliderControlThickness:
    case PM_SliderLength:
        return kSliderHaloDiameter;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void ThemeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    switch (element) {
    case PE_IndicatorCheckBox:
        drawCheckBox(*option, *painter);
        return;
    case PE_IndicatorRadioButton:
        drawRadioButton(*option, *painter);
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void ThemeStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const {
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control == CC_Slider && slider != nullptr && slider->orientation == Qt::Horizontal) {
        drawSlider(*slider, *painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void ThemeStyle::drawCheckBox(const QStyleOption& option, QPainter& painter) const {
    painter.save();
    prepare(option, painter);
    const QRectF box = indicatorBox(option).adjusted(1, 1, -1, -1);
    const bool ticked = option.state & State_On;
    const bool partly = option.state & State_NoChange;
    if (ticked || partly) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(option.palette.color(QPalette::Highlight));
        painter.drawRoundedRect(box, 3, 3);

        QPen markPen(option.palette.color(QPalette::HighlightedText), kOutlineWidth);
        markPen.setCapStyle(Qt::RoundCap);
        markPen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(markPen);
        painter.setBrush(Qt::NoBrush);
        const qreal w = box.width();
        const QPointF origin = box.topLeft();
        if (partly) {
            painter.drawLine(origin + QPointF(w * 0.27, w * 0.5),
                             origin + QPointF(w * 0.73, w * 0.5));
        } else {
            QPainterPath tick(origin + QPointF(w * 0.24, w * 0.52));
            tick.lineTo(origin + QPointF(w * 0.42, w * 0.70));
            tick.lineTo(origin + QPointF(w * 0.77, w * 0.32));
            painter.drawPath(tick);
        }
    } else {
        painter.setPen(QPen(option.palette.color(QPalette::PlaceholderText), kOutlineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(kOutlineWidth / 2, kOutlineWidth / 2,
                                             -kOutlineWidth / 2, -kOutlineWidth / 2),
                                2, 2);
    }
    painter.restore();
}

void ThemeStyle::drawRadioButton(const QStyleOption& option, QPainter& painter) const {
    painter.save();
    prepare(option, painter);
    const QRectF ring = indicatorBox(option).adjusted(2, 2, -2, -2);
    const bool selected = option.state & State_On;
    const QColor colour =
        option.palette.color(selected ? QPalette::Highlight : QPalette::PlaceholderText);
    painter.setPen(QPen(colour, kOutlineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring.adjusted(kOutlineWidth / 2, kOutlineWidth / 2, -kOutlineWidth / 2,
                                      -kOutlineWidth / 2));
    if (selected) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        const qreal inset = ring.width() * 0.27;
        painter.drawEllipse(ring.adjusted(inset, inset, -inset, -inset));
    }
    painter.restore();
}

void ThemeStyle::drawSlider(const QStyleOptionSlider& option, QPainter& painter,
                            const QWidget* widget) const {
    painter.save();
    prepare(option, painter);
    const QRectF groove = subControlRect(CC_Slider, &option, SC_SliderGroove, widget);
    const QRectF handle = subControlRect(CC_Slider, &option, SC_SliderHandle, widget);
    const qreal y = handle.center().y();
    // The track runs between the thumb's two extreme centres.
    const qreal start = groove.left() + handle.width() / 2;
    const qreal end = groove.right() - handle.width() / 2;
    const qreal thumbX = handle.center().x();
    const bool enabled = option.state & State_Enabled;
    const QColor active =
        option.palette.color(enabled ? QPalette::Highlight : QPalette::PlaceholderText);

    auto drawTrack = [&](qreal from, qreal to, const QColor& colour) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRoundedRect(
            QRectF(from, y - kSliderTrackHeight / 2, to - from, kSliderTrackHeight),
            kSliderTrackHeight / 2, kSliderTrackHeight / 2);
    };
    const QColor inactive = option.palette.color(QPalette::Mid);
    if (option.upsideDown) {
        drawTrack(start, thumbX, inactive);
        drawTrack(thumbX, end, active);
    } else {
        drawTrack(start, thumbX, active);
        drawTrack(thumbX, end, inactive);
    }

    const bool onHandle = option.activeSubControls & SC_SliderHandle;
    const bool held = onHandle && (option.state & State_Sunken);
    const bool hovered = onHandle && (option.state & State_MouseOver);
    const bool keyboardFocus =
        (option.state & State_HasFocus) && (option.state & State_KeyboardFocusChange);
    if (enabled && (held || hovered || keyboardFocus)) {
        painter.setBrush(withAlpha(active, 0.2));
        painter.drawEllipse(handle.center(), handle.height() / 2, handle.height() / 2);
    }
    painter.setBrush(active);
    painter.drawEllipse(handle.center(), kSliderThumbDiameter / 2, kSliderThumbDiameter / 2);
    painter.restore();
}

} // namespace brevola
