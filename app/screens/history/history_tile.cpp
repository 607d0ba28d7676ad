#include "screens/history/history_tile.h"

#include "l10n/strings.h"
#include "screens/history/history_dates.h"
#include "theme/type_scale.h"
#include "widgets/line_icon.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace brevola {

namespace {

constexpr int kPaddingX = 16;
constexpr int kPaddingY = 12;
constexpr int kTimeColumnWidth = 80;
constexpr int kColumnGap = 12;
constexpr int kChipGap = 16;
constexpr int kChipIconSize = 14;
constexpr int kChipIconGap = 4;
constexpr int kLineGap = 6;
constexpr qreal kRadius = 12.0;
constexpr int kTypicalWidth = 600;

QFont styledFont(const QFont& base, TextStyle style) {
    const TextStyleSpec& spec = textStyleSpec(style);
    QFont font = base;
    font.setPixelSize(spec.pixelSize);
    font.setWeight(spec.weight);
    return font;
}

} // namespace

HistoryTile::HistoryTile(const DisplayHistoryEntry& entry, const std::optional<QString>& text,
                         QWidget* parent)
    : QWidget(parent), text_(text.value_or(Strings::deletedAffirmation())), deleted_(!text),
      time_(formatTileTime(entry.displayedAt)),
      duration_(QStringLiteral("%1ms").arg(entry.durationMs)), position_(entry.position) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(
        Strings::historyTileDescription(text_, time_, entry.durationMs, entry.position));
}

QFont HistoryTile::textFont() const {
    QFont font = styledFont(this->font(), deleted_ ? TextStyle::BodyMedium : TextStyle::BodyLarge);
    font.setItalic(deleted_);
    return font;
}

QFont HistoryTile::smallFont() const {
    return styledFont(font(), TextStyle::BodySmall);
}

QRect HistoryTile::textArea(int width) const {
    const int left = kPaddingX + kTimeColumnWidth + kColumnGap;
    const int textWidth = std::max(1, width - left - kPaddingX);
    const QRect bounds = QFontMetrics(textFont())
                             .boundingRect(QRect(0, 0, textWidth, 100000), Qt::TextWordWrap, text_);
    return {left, kPaddingY, textWidth, bounds.height()};
}

int HistoryTile::heightForWidth(int width) const {
    const int chips = std::max(kChipIconSize, QFontMetrics(smallFont()).height());
    return textArea(width).bottom() + 1 + kLineGap + chips + kPaddingY;
}

QSize HistoryTile::sizeHint() const {
    return {kTypicalWidth, heightForWidth(kTypicalWidth)};
}

void HistoryTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::AlternateBase));
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);

    const QColor mainText = palette().color(QPalette::Text);
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    const QRect text = textArea(width());

    painter.setFont(styledFont(font(), TextStyle::BodyMedium));
    painter.setPen(secondary);
    painter.drawText(QRect(kPaddingX, kPaddingY, kTimeColumnWidth, text.height()),
                     Qt::AlignLeft | Qt::AlignTop, time_);

    painter.setFont(textFont());
    painter.setPen(deleted_ ? secondary : mainText);
    painter.drawText(text, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text_);

    const QFont small = smallFont();
    const QFontMetrics metrics(small);
    const int chipTop = text.bottom() + 1 + kLineGap;
    const int chipHeight = std::max(kChipIconSize, metrics.height());
    int x = text.left();
    painter.setFont(small);
    for (const auto& [icon, label] :
         {std::pair{LineIcon::Timer, duration_}, std::pair{LineIcon::Place, position_}}) {
        drawLineIcon(
            painter, icon,
            QRectF(x, chipTop + (chipHeight - kChipIconSize) / 2.0, kChipIconSize, kChipIconSize),
            secondary);
        x += kChipIconSize + kChipIconGap;
        const int labelWidth = metrics.horizontalAdvance(label);
        painter.setPen(secondary);
        painter.drawText(QRect(x, chipTop, labelWidth, chipHeight), Qt::AlignVCenter, label);
        x += labelWidth + kChipGap;
    }
}

} // namespace brevola
