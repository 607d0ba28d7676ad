/*
 * Draws the dashboard's week chart. BarChart turns a list of daily counts into one BarColumn per
 * day, scaling each to the busiest day, and each column paints its own count, bar and weekday.
 * setDays replaces all columns, so the chart shows only the latest list.
 */
#include "screens/dashboard/bar_chart.h"

#include "l10n/strings.h"
#include "theme/app_theme.h"
#include "theme/colour_alpha.h"
#include "theme/style_roles.h"

#include <QHBoxLayout>
#include <QPainter>

#include <algorithm>

namespace brevola {

namespace {

constexpr int kCardHeight = 160;
// Smallest fraction a bar is drawn at, so a day with no flashes still shows a sliver.
constexpr double kSliver = 0.05;
constexpr qreal kFadedBar = 0.4;
constexpr int kTextHeight = 18;
constexpr int kGap = 4;
constexpr qreal kBarRadius = 4.0;
constexpr qreal kBarWidthShare = 0.5;
constexpr int kMaximumBarWidth = 36;

// Indexed by QDate::dayOfWeek() minus one; that runs from 1 for Monday to 7 for Sunday.
const char* const kWeekdays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

} // namespace

BarColumn::BarColumn(const DailyCount& day, double fraction, bool today, QWidget* parent)
    : QWidget(parent), count_(day.count), fraction_(fraction), today_(today),
      weekday_(QLatin1String(kWeekdays[day.day.date().dayOfWeek() - 1])) {
    setAccessibleName(Strings::barDescription(weekday_, count_, today_));
}

void BarColumn::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = AppTheme::accent();
    const QColor secondary = palette().color(QPalette::PlaceholderText);

    QFont small = font();
    small.setPixelSize(textStyleSpec(TextStyle::BodySmall).pixelSize);
    painter.setFont(small);
    painter.setPen(secondary);
    painter.drawText(QRect(0, 0, width(), kTextHeight), Qt::AlignCenter, QString::number(count_));

    const int barTop = kTextHeight + kGap;
    // The room between the count line at the top and the weekday line at the bottom, less a gap
    // beside each; the bar grows up from the bottom of this room.
    const int barSpace = height() - barTop - kGap - kTextHeight;
    const qreal barHeight = barSpace * fraction_;
    // Half the column's width, capped: a 100 px column gets a 36 px bar, a 60 px one a 30 px bar.
    const qreal barWidth = std::min<qreal>(width() * kBarWidthShare, kMaximumBarWidth);
    painter.setPen(Qt::NoPen);
    painter.setBrush(today_ ? accent : withAlpha(accent, kFadedBar));
    painter.drawRoundedRect(
        QRectF((width() - barWidth) / 2.0, barTop + barSpace - barHeight, barWidth, barHeight),
        kBarRadius, kBarRadius);

    QFont label = small;
    label.setWeight(today_ ? QFont::DemiBold : QFont::Normal);
    painter.setFont(label);
    painter.setPen(today_ ? palette().color(QPalette::Text) : secondary);
    painter.drawText(QRect(0, height() - kTextHeight, width(), kTextHeight), Qt::AlignCenter,
                     weekday_);
}

BarChart::BarChart(QWidget* parent) : QFrame(parent), columns_(new QHBoxLayout(this)) {
    markAsCard(*this);
    setFixedHeight(kCardHeight);
    columns_->setContentsMargins(16, 12, 16, 12);
    columns_->setSpacing(4);
}

void BarChart::setDays(const QList<DailyCount>& days, const QDate& today) {
    // Deleting a widget also takes it out of its layout, so the new columns are added to an empty
    // row.
    for (BarColumn* column : columns())
        delete column;
    // Starts at 1 so an all-zero week divides by 1, not 0; counts 2, 8 and 0 give fractions 0.25,
    // 1 and the sliver 0.05.
    int scale = 1;
    for (const DailyCount& day : days)
        scale = std::max(scale, day.count);
    for (const DailyCount& day : days) {
        const double fraction = std::clamp(double(day.count) / scale, kSliver, 1.0);
        const QDate date = day.day.date();
        const bool isToday = date.day() == today.day() && date.month() == today.month();
        columns_->addWidget(new BarColumn(day, fraction, isToday, this), 1);
    }
}

QList<BarColumn*> BarChart::columns() const {
    return findChildren<BarColumn*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace brevola
