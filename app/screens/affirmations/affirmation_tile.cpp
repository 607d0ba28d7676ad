/*
 * Lays out one affirmation's card inside a list row and paints it with QPainter. The constructor
 * places the drag handle and the switch (or checkbox) from the left and the delete button, preview
 * button and "Custom" badge from the right, and gives the text block what is left between them.
 * partAt, partRect, badgeRect and levelRect read those rectangles for hit testing, and paint reads
 * them for drawing. The info button's height in the row is worked out only when asked for:
 * infoRect repeats paintText's line count and vertical centring so that the spot that is hit and
 * the spot that is drawn agree.
 */
#include "screens/affirmations/affirmation_tile.h"

#include "models/category_label.h"
#include "theme/app_fonts.h"
#include "theme/app_theme.h"
#include "theme/category_palette.h"
#include "theme/colour_alpha.h"
#include "theme/status_colours.h"
#include "widgets/elided_lines.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace brevola {

namespace {

// Sizes in pixels. Every x that paintMetaLine advances through must match the x the constructor
// adds up for the info button, so the two use the same constants.
constexpr int kPadding = 14;
constexpr int kGap = 12;
constexpr int kButton = 28;
constexpr int kContentPixels = 16;
constexpr int kMetaHeight = 20;
constexpr int kPlanHeight = 18;
constexpr int kInfo = 16;
constexpr int kLevelDot = 6;
constexpr int kLevelDots = 5;
// Caps the wrapped affirmation text. contentLineLimit may allow fewer lines but never more than
// this.
constexpr int kMaxContentLines = 3;

// paintText and infoRect both measure with this font, so the lines they count for the same
// affirmation agree. The strike-out marks a paused affirmation.
QFont contentFont(bool inactive) {
    QFont font = AppFonts::lora(kContentPixels);
    font.setStrikeOut(inactive);
    return font;
}

// Starts from a default QFont, so the family is the application's default. Only the pixel size,
// weight and italic are set.
QFont smallFont(int pixels, QFont::Weight weight = QFont::Normal, bool italic = false) {
    QFont font;
    font.setPixelSize(pixels);
    font.setWeight(weight);
    font.setItalic(italic);
    return font;
}

// With 16-pixel content this is qRound(20.8) = 21 pixels per line.
int lineHeight() {
    // Line height 1.3 of the content size.
    return qRound(kContentPixels * 1.3);
}

// x is the left edge and centreY the middle. Integer division puts a 28-pixel square around centre
// 56 at top 42.
QRect centredSquare(int x, int centreY, int side) {
    return {x, centreY - side / 2, side, side};
}

// Two quadratic curves meet at the ends of the inset area, one bowing up and one bowing down, to
// form an almond outline with a filled pupil in the middle. In a 28-pixel square the inset area is
// 18 by 10.
void paintEye(QPainter& painter, const QRectF& area, const QColor& colour) {
    painter.setPen(QPen(colour, 1.6));
    painter.setBrush(Qt::NoBrush);
    const QRectF eye = area.adjusted(5, 9, -5, -9);
    QPainterPath outline(QPointF(eye.left(), eye.center().y()));
    outline.quadTo(QPointF(eye.center().x(), eye.top() - 5),
                   QPointF(eye.right(), eye.center().y()));
    outline.quadTo(QPointF(eye.center().x(), eye.bottom() + 5),
                   QPointF(eye.left(), eye.center().y()));
    painter.drawPath(outline);
    painter.setBrush(colour);
    painter.drawEllipse(eye.center(), 2.4, 2.4);
}

void paintBin(QPainter& painter, const QRectF& area, const QColor& colour) {
    painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    const QRectF body = area.adjusted(9, 10, -9, -7);
    painter.drawRoundedRect(body, 1.5, 1.5);
    painter.drawLine(QPointF(area.left() + 7, body.top() - 2),
                     QPointF(area.right() - 7, body.top() - 2));
    painter.drawLine(QPointF(area.center().x() - 2.5, body.top() - 4.5),
                     QPointF(area.center().x() + 2.5, body.top() - 4.5));
}

} // namespace

// Holds a reference to the affirmation, so a tile must not outlive it. The card is the row less 4
// pixels at the top and bottom: with 112-pixel rows each card is 104 high and neighbouring cards
// are 8 apart.
AffirmationTile::AffirmationTile(const Affirmation& affirmation, const QRect& row, TileState state)
    : affirmation_(affirmation), state_(state), card_(row.adjusted(0, 4, 0, -4)) {
    const int centreY = card_.center().y();
    int left = card_.left() + kPadding;
    // The handle is 14 by 24, and 10 pixels separate it from the control.
    if (state_.reorderable) {
        handle_ = QRect(left, centreY - 12, 14, 24);
        left = handle_.right() + 1 + 10;
    }
    // A 20-pixel checkbox in selection mode, otherwise a 36-pixel switch. Both are 20 high and
    // centred on the card.
    const int controlWidth = state_.selectionMode ? 20 : 36;
    control_ = QRect(left, centreY - 10, controlWidth, 20);
    left = control_.right() + 1 + kGap;

    // QRect::right() is left + width - 1, hence the + 1, which makes right an exclusive edge. For
    // a card from x 0 and 400 wide, right is 399 - 14 + 1 = 386, and a delete button then spans
    // 358 to 385.
    int right = card_.right() - kPadding + 1;
    // Only custom affirmations outside selection mode get a delete button. It sits 4 pixels to the
    // right of the preview button.
    if (hasDeleteButton(affirmation_, state_.selectionMode)) {
        remove_ = centredSquare(right - kButton, centreY, kButton);
        right = remove_.left() - 4;
    }
    // Selection mode drops the preview button. Anything left unset stays a null QRect, which later
    // code takes to mean that part is absent.
    if (!state_.selectionMode) {
        preview_ = centredSquare(right - kButton, centreY, kButton);
        right = preview_.left() - 8;
    }
    // The badge is the width of "Custom" at 11 pixels demibold plus 8 pixels of padding on each
    // side.
    if (affirmation_.isCustom()) {
        const int width = QFontMetrics(smallFont(11, QFont::DemiBold))
                              .horizontalAdvance(QStringLiteral("Custom")) +
                          16;
        badge_ = QRect(right - width, centreY - 10, width, 20);
        right = badge_.left() - kGap;
    }
    // The width is floored at 0 when the buttons fill the row. The 10-pixel insets at the top and
    // bottom leave 84 pixels of a 104-pixel card for text.
    text_ = QRect(left, card_.top() + 10, qMax(0, right - left), card_.height() - 20);

    // Only the x is fixed here, with y left at 0; infoRect adds the y. Example: with a 60-pixel
    // category label, x = text left + 8 (dot) + 6 + 60 + 12 + 5 × 10 + 4 = text left + 140, which
    // is 8 pixels past the last level dot.
    if (affirmation_.conditioningLevel() > 0) {
        // The info button closes the meta line; its place depends on the category label.
        QRect meta(text_.left(), 0, text_.width(), kMetaHeight);
        int x = meta.left();
        if (affirmation_.category())
            x += 8 + 6 +
                 QFontMetrics(smallFont(12))
                     .horizontalAdvance(categoryLabel(affirmation_.category())) +
                 kGap;
        x += kLevelDots * (kLevelDot + 4) + 4;
        info_ = QRect(x, 0, kInfo, kInfo);
    }
}

bool AffirmationTile::hasDeleteButton(const Affirmation& affirmation, bool selectionMode) {
    return affirmation.isCustom() && !selectionMode;
}

QString AffirmationTile::switchLabel(const Affirmation& affirmation) {
    return affirmation.isActive() ? QStringLiteral("Pause affirmation")
                                  : QStringLiteral("Activate affirmation");
}

// A conditioning level alone, with no category, still gets a meta line.
bool AffirmationTile::hasMetaLine() const {
    return affirmation_.category() || affirmation_.conditioningLevel() > 0;
}

// A missing plan and an empty plan both count as no plan.
bool AffirmationTile::hasPlan() const {
    return !affirmation_.implementationIntention().value_or(QString()).isEmpty();
}

// Example: an 84-pixel text block with a meta line and a plan leaves (84 - 38) / 21 = 2 lines.
// With neither, 84 / 21 = 4 is cut to 3. The lower bound keeps one line even when nothing fits.
int AffirmationTile::contentLineLimit() const {
    // Rows have one height, so a long text gives up lines to the meta and plan lines below it.
    const int below = (hasMetaLine() ? kMetaHeight : 0) + (hasPlan() ? kPlanHeight : 0);
    return std::clamp((text_.height() - below) / lineHeight(), 1, kMaxContentLines);
}

QRect AffirmationTile::infoRect() const {
    // The info button's row is only known once the text block is laid out.
    if (info_.isNull())
        return {};
    // The text is wrapped again on each call, so every hit test near the card pays for one layout
    // of the content.
    const int contentLines =
        elidedLines(affirmation_.content(), contentFont(!affirmation_.isActive()), text_.width(),
                    contentLineLimit())
            .size();
    // The meta height is always included here: an info button exists only for a level above 0, and
    // that always makes a meta line. The block is centred with the same formula paintText uses.
    const int block = contentLines * lineHeight() + kMetaHeight + (hasPlan() ? kPlanHeight : 0);
    const int metaTop =
        text_.top() + qMax(0, (text_.height() - block) / 2) + contentLines * lineHeight();
    // (20 - 16) / 2 = 2 centres the 16-pixel circle in the 20-pixel meta line. Example: 2 lines
    // and a plan give a block of 42 + 20 + 18 = 80; in 84 pixels the block starts 2 down, so the
    // meta line starts 44 down and the button 46.
    return info_.translated(0, metaTop + (kMetaHeight - kInfo) / 2);
}

// Absent parts return a null rectangle, because their members were never set. hasPart checks
// isEmpty on the result.
QRect AffirmationTile::partRect(TilePart part) const {
    switch (part) {
    case TilePart::card:
        return card_;
    case TilePart::handle:
        return handle_;
    case TilePart::toggle:
        return control_;
    case TilePart::info:
        return infoRect();
    case TilePart::preview:
        return preview_;
    case TilePart::remove:
        return remove_;
    case TilePart::none:
        break;
    }
    return {};
}

QRect AffirmationTile::badgeRect() const {
    return badge_;
}

// The dots take 5 × 10 = 50 pixels and end 4 pixels before the info button. With the button at x +
// 54 that puts the left edge at x, the first dot.
QRect AffirmationTile::levelRect() const {
    const QRect info = infoRect();
    if (info.isNull())
        return {};
    const int width = kLevelDots * (kLevelDot + 4);
    return {info.left() - 4 - width, info.top(), width, info.height()};
}

// Points in the 8-pixel gaps between cards hit nothing.
TilePart AffirmationTile::partAt(const QPoint& point) const {
    if (!card_.contains(point))
        return TilePart::none;
    // The handle, switch and info areas are grown a few pixels to make easier targets. The first
    // area that contains the point wins, so the handle and switch take precedence where their
    // grown areas overlap a neighbour.
    const std::pair<QRect, TilePart> parts[] = {
        {handle_.adjusted(-4, -8, 4, 8), TilePart::handle},
        {control_.adjusted(-4, -6, 4, 6), TilePart::toggle},
        {infoRect().adjusted(-4, -4, 4, 4), TilePart::info},
        {preview_, TilePart::preview},
        {remove_, TilePart::remove},
    };
    for (const auto& [area, part] : parts)
        if (!area.isNull() && area.contains(point))
            return part;
    // Any point in the card that no part claims counts as the card itself.
    return TilePart::card;
}

// The card, the handle and none get no tooltip. The switch gets none in selection mode, where it
// is a checkbox.
QString AffirmationTile::toolTip(TilePart part) const {
    switch (part) {
    case TilePart::preview:
        return QStringLiteral("Preview flash");
    case TilePart::remove:
        return QStringLiteral("Delete affirmation");
    case TilePart::info:
        return QStringLiteral("Why Conditioning Level?");
    case TilePart::toggle:
        return state_.selectionMode ? QString() : switchLabel(affirmation_);
    default:
        return {};
    }
}

// save and restore keep the pen, brush, font and antialiasing set here from leaking into whatever
// the caller paints next.
void AffirmationTile::paint(QPainter& painter, const QPalette& palette) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = AppTheme::accent();
    const bool highlighted = state_.selectionMode && state_.selected;
    painter.setPen(QPen(highlighted ? withAlpha(accent, 0.4) : palette.color(QPalette::Mid), 1));
    painter.setBrush(highlighted ? withAlpha(accent, 0.15)
                                 : palette.color(QPalette::AlternateBase));
    // The half-pixel inset centres the 1-pixel antialiased border on whole pixels so it stays
    // sharp. When focused, a 2-pixel accent ring is drawn just inside it.
    painter.drawRoundedRect(QRectF(card_).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    if (state_.focused) {
        painter.setPen(QPen(accent, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(card_).adjusted(1, 1, -1, -1), 12, 12);
    }

    // A grip of 3 rows by 2 columns of dots, 7 pixels apart.
    if (state_.reorderable) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette.color(QPalette::PlaceholderText));
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 2; ++column)
                painter.drawEllipse(
                    QPointF(handle_.left() + 3.5 + column * 7, handle_.top() + 5 + row * 7), 1.6,
                    1.6);
    }
    paintControl(painter, palette);
    paintText(painter, palette);
    paintButtons(painter, palette);
    painter.restore();
}

// In selection mode this draws a checkbox, with a white tick when the affirmation is selected.
// Otherwise it draws a pill switch: the knob's radius is half the height less 3, 7 pixels for a
// 20-pixel switch, and it sits at the right end when active and at the left end when paused.
void AffirmationTile::paintControl(QPainter& painter, const QPalette& palette) const {
    const QRectF area(control_);
    if (state_.selectionMode) {
        const QColor accent = AppTheme::accent();
        painter.setPen(
            QPen(state_.selected ? accent : palette.color(QPalette::PlaceholderText), 1.6));
        painter.setBrush(state_.selected ? accent : QColor(Qt::transparent));
        painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), 4, 4);
        if (state_.selected) {
            painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            const QPointF points[] = {area.topLeft() + QPointF(5, 10.5),
                                      area.topLeft() + QPointF(8.5, 14),
                                      area.topLeft() + QPointF(15, 6.5)};
            painter.drawPolyline(points, 3);
        }
        return;
    }
    const bool on = affirmation_.isActive();
    painter.setPen(Qt::NoPen);
    painter.setBrush(on ? StatusColours::positive() : palette.color(QPalette::Mid));
    painter.drawRoundedRect(area, area.height() / 2, area.height() / 2);
    painter.setBrush(on ? QColor(Qt::white) : palette.color(QPalette::PlaceholderText));
    const qreal radius = area.height() / 2 - 3;
    const qreal x = on ? area.right() - area.height() / 2 : area.left() + area.height() / 2;
    painter.drawEllipse(QPointF(x, area.center().y()), radius, radius);
}

// The content lines, the meta line and the plan are stacked as one block and centred vertically in
// text_. When the block is taller than text_ the offset floors at 0 and the block starts at the
// top.
void AffirmationTile::paintText(QPainter& painter, const QPalette& palette) const {
    const bool inactive = !affirmation_.isActive();
    const QFont font = contentFont(inactive);
    const QStringList lines =
        elidedLines(affirmation_.content(), font, text_.width(), contentLineLimit());
    const QString plan = affirmation_.implementationIntention().value_or(QString());
    const int block = static_cast<int>(lines.size()) * lineHeight() +
                      (hasMetaLine() ? kMetaHeight : 0) + (plan.isEmpty() ? 0 : kPlanHeight);
    int y = text_.top() + qMax(0, (text_.height() - block) / 2);

    painter.setFont(font);
    painter.setPen(inactive ? palette.color(QPalette::PlaceholderText)
                            : palette.color(QPalette::Text));
    for (const QString& line : lines) {
        painter.drawText(QRect(text_.left(), y, text_.width(), lineHeight()),
                         Qt::AlignLeft | Qt::AlignVCenter, line);
        y += lineHeight();
    }
    if (hasMetaLine()) {
        paintMetaLine(painter, palette, QRect(text_.left(), y, text_.width(), kMetaHeight));
        y += kMetaHeight;
    }
    if (!plan.isEmpty()) {
        const QFont planFont = smallFont(12, QFont::Normal, true);
        painter.setFont(planFont);
        painter.setPen(palette.color(QPalette::PlaceholderText));
        // simplified folds the plan's line breaks and runs of spaces into single spaces, so it
        // fits its one line before being elided on the right.
        painter.drawText(
            QRect(text_.left(), y, text_.width(), kPlanHeight), Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetrics(planFont).elidedText(plan.simplified(), Qt::ElideRight, text_.width()));
    }
}

// The x steps here (8 for the dot, 6, the label width, then 12) must stay in step with the
// constructor's sum, because the info circle is drawn at info_.left() rather than after the dots.
void AffirmationTile::paintMetaLine(QPainter& painter, const QPalette& palette,
                                    const QRect& line) const {
    int x = line.left();
    const int centreY = line.center().y();
    if (affirmation_.category()) {
        const QColor dot = CategoryPalette::dotFor(affirmation_.category());
        painter.setPen(Qt::NoPen);
        painter.setBrush(dot);
        painter.drawEllipse(QPointF(x + 4, centreY + 0.5), 4, 4);
        x += 8 + 6;
        const QFont font = smallFont(12);
        const QString label = categoryLabel(affirmation_.category());
        painter.setFont(font);
        // The dot keeps the category's colour; the label takes a shade of it that reads.
        painter.setPen(AppTheme::current().textShade(dot));
        const int width = QFontMetrics(font).horizontalAdvance(label);
        painter.drawText(QRect(x, line.top(), width + 2, line.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, label);
        x += width + kGap;
    }
    const int level = affirmation_.conditioningLevel();
    if (level <= 0)
        return;
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < kLevelDots; ++i) {
        // Dots up to the level take the accent colour and the rest a fixed translucent colour. A
        // level above 5 fills all five.
        painter.setBrush(i < level ? AppTheme::accent() : QColor(0x9E, 0x9E, 0x9E, 0x80));
        painter.drawEllipse(
            QRectF(x + i * (kLevelDot + 4), centreY - kLevelDot / 2.0 + 0.5, kLevelDot, kLevelDot));
    }
    // The circle's y comes from this line's centre, which matches infoRect's y while both centre
    // the block the same way.
    const QRectF info(info_.left(), centreY - kInfo / 2.0, kInfo, kInfo);
    painter.setPen(QPen(palette.color(QPalette::PlaceholderText), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(info.adjusted(1, 1, -1, -1));
    painter.setFont(smallFont(10, QFont::Bold));
    painter.drawText(info, Qt::AlignCenter, QStringLiteral("i"));
}

void AffirmationTile::paintButtons(QPainter& painter, const QPalette& palette) const {
    if (!badge_.isNull()) {
        const QColor accent = AppTheme::accent();
        painter.setPen(Qt::NoPen);
        painter.setBrush(withAlpha(accent, 0.15));
        // A radius of 10 is half the badge's 20-pixel height, which gives a pill shape.
        painter.drawRoundedRect(QRectF(badge_), 10, 10);
        painter.setPen(AppTheme::current().textShade(accent));
        painter.setFont(smallFont(11, QFont::DemiBold));
        painter.drawText(badge_, Qt::AlignCenter, QStringLiteral("Custom"));
    }
    if (!preview_.isNull())
        paintEye(painter, preview_, palette.color(QPalette::PlaceholderText));
    if (!remove_.isNull())
        paintBin(painter, remove_, AppTheme::error());
}

} // namespace brevola
