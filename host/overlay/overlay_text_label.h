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

    // The size the text takes when wrapped at maxWidth, rounded up to whole points.
    QSizeF fittedSize(double maxWidth) const;

    // The face for a flash: the named family when the system has it, otherwise the
    // system font at semibold. Sizes are in pixels, as points are on the platform the
    // sizes were chosen for.
    static QFont resolveFont(const std::optional<QString>& family, double size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor color_ = Qt::white;
};

} // namespace brevola::host
