#include "widgets/line_icon_label.h"

#include <QPainter>

namespace brevola {

LineIconLabel::LineIconLabel(LineIcon icon, int size, std::optional<QColor> colour, QWidget* parent)
    : QWidget(parent), icon_(icon), size_(size), colour_(std::move(colour)) {
    setFixedSize(size, size);
}

void LineIconLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawLineIcon(painter, icon_, QRectF(rect()),
                 colour_.value_or(palette().color(QPalette::PlaceholderText)));
}

} // namespace brevola
