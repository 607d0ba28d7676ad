#pragma once

#include "models/display_history_entry.h"

#include <QFrame>
#include <QList>

class QHBoxLayout;

namespace brevola {

// One day of the chart: the count on top, a bar as tall as the count's share of the
// busiest day (never less than a sliver), and the weekday under it. Today's bar is drawn in
// the full accent colour, the others faded.
class BarColumn : public QWidget {
    Q_OBJECT

public:
    BarColumn(const DailyCount& day, double fraction, bool today, QWidget* parent = nullptr);

    double fraction() const { return fraction_; }
    bool isToday() const { return today_; }
    QString weekday() const { return weekday_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int count_;
    double fraction_;
    bool today_;
    QString weekday_;
};

// The dashboard's seven days of flashes, oldest on the left, in a rounded card.
class BarChart : public QFrame {
    Q_OBJECT

public:
    explicit BarChart(QWidget* parent = nullptr);

    // An empty list leaves the card empty.
    void setDays(const QList<DailyCount>& days, const QDate& today);
    QList<BarColumn*> columns() const;

private:
    QHBoxLayout* columns_;
};

} // namespace brevola
