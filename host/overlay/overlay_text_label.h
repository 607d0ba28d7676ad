#pragma once

#include "host/overlay/overlay_layer.h"

#include <QColor>
#include <QFont>
#include <QSizeF>

namespace brevola::host {

// The flash's text: wrapped, centred, with a soft dark shadow. It paints with the same
// flags it measures with, so the text always wraps where the layout expects.
class OverlayTextLabel : public OverlayLayer {
    Q_OBJECT
public:
    explicit OverlayTextLabel(QWidget* parent);

    void setContent(const QString& text, const QFont& font, const QColor& color);
    QString text() const { return text_; }
    QColor color() const { return color_; }

    // Fits the text into maxWidth and the height its screen allows (see
    // OverlayLayout::maxTextHeight): text that does not fit is shrunk down to
    // OverlayLayout::kMinFontPixels, and what still does not fit is cut with an ellipsis.
    // Returns the size the wrapped text then takes, rounded up to whole points.
    QSizeF fittedSize(double maxWidth);

    // The face for a flash: the named family when the system has it, otherwise the
    // system font at semibold. Sizes are in pixels, as points are on the platform the
    // sizes were chosen for.
    static QFont resolveFont(const std::optional<QString>& family, double size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Whole points; wider than maxWidth when a word does not fit on one line.
    QSizeF measure(const QFont& font, const QString& text, double maxWidth) const;
    // The longest start of the text that fits with an ellipsis after it.
    QString cutToFit(const QFont& font, QSizeF room) const;

    QString text_;
    QColor color_ = Qt::white;
};

} // namespace brevola::host
