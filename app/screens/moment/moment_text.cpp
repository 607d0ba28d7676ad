/*
 * Paints one affirmation's text centred, wrapped and shrunk to fit, with a faint drop shadow. When
 * show is given a new id, the old text cross-fades into the new. Each animation step repaints, and
 * the finish clears the old text.
 */
#include "screens/moment/moment_text.h"

#include "theme/app_fonts.h"
#include "widgets/accessible_controls.h"

#include <QEasingCurve>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace brevola {

MomentText::MomentText(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    exposeAsText(*this);
    fade_.setDuration(kFadeMs);
    fade_.setStartValue(0.0);
    fade_.setEndValue(1.0);
    connect(&fade_, &QVariantAnimation::valueChanged, this, [this] { update(); });
    connect(&fade_, &QVariantAnimation::finished, this, [this] { previous_.clear(); });
}

qreal MomentText::textSizeFor(int width) {
    // The size is 6.2 % of the width, clamped to 30–60 pixels: 400 gives 30, 800 gives 49.6, and
    // 1200 gives 60.
    return std::clamp(0.062 * width, 30.0, 60.0);
}

void MomentText::show(const QString& id, const QString& text) {
    setAccessibleName(text);
    // The same id only replaces the text, without a fade.
    if (id == id_) {
        current_ = text;
        update();
        return;
    }
    // A null id means nothing has been shown yet, so the first text appears at once with nothing
    // to fade from.
    const bool first = id_.isNull();
    previous_ = first ? QString() : current_;
    id_ = id;
    current_ = text;
    if (first) {
        update();
        return;
    }
    // Stopping first restarts a running fade from 0, and the text that was fading in becomes the
    // one fading out.
    fade_.stop();
    fade_.start();
}

void MomentText::setTextSize(qreal pixels) {
    size_ = pixels;
    update();
}

void MomentText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isFading()) {
        paintText(painter, current_, 1.0);
        return;
    }
    const qreal progress = fade_.currentValue().toReal();
    // At progress 0.5 the old text is at 1 − 0.125 = 0.875 and the new text is at 0.875.
    if (!previous_.isEmpty())
        paintText(painter, previous_,
                  1.0 - QEasingCurve(QEasingCurve::InCubic).valueForProgress(progress));
    paintText(painter, current_, QEasingCurve(QEasingCurve::OutCubic).valueForProgress(progress));
}

void MomentText::paintText(QPainter& painter, const QString& text, qreal opacity) const {
    QFont font = AppFonts::lora(qRound(size_), QFont::Medium);
    font.setPixelSize(qRound(size_));
    // Lines are spaced at 118 % of the pixel size, and each sits vertically centred in its slot.
    const qreal lineHeight = size_ * 1.18;
    QTextOption option(Qt::AlignHCenter);
    // A word wider than the area breaks rather than running off both sides.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width());
        line.setPosition(QPointF(0, y + (lineHeight - line.height()) / 2));
        y += lineHeight;
    }
    layout.endLayout();
    // Laid out at the full width, then shrunk as a whole if too tall; never enlarged.
    const qreal scale = y > height() && y > 0 ? height() / y : 1.0;
    // For example, three lines at 40 pixels give y = 141.6; in a widget 100 pixels high that
    // scales by about 0.71.
    painter.save();
    painter.setOpacity(opacity);
    painter.translate(width() / 2.0, height() / 2.0);
    painter.scale(scale, scale);
    // After scaling about the centre, this shift puts the middle of the block at the widget's
    // centre.
    painter.translate(-width() / 2.0, -y / 2.0);
    // A soft shadow two pixels down: the text once in faint black, then in white. A graphics
    // effect would clash with the page's fade.
    painter.setPen(QColor(0, 0, 0, 51));
    layout.draw(&painter, QPointF(0, 2));
    painter.setPen(Qt::white);
    layout.draw(&painter, QPointF(0, 0));
    // The restore keeps this opacity and transform from carrying into the next paintText call.
    painter.restore();
}

} // namespace brevola
