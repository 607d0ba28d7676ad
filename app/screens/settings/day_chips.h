#pragma once

#include <QList>
#include <QWidget>

namespace brevola {

class ChipButton;

// Seven chips, Monday to Sunday, one per weekday (1 = Monday ... 7 = Sunday). Tapping a
// chip turns its day on or off and reports the whole new list, sorted.
class DayChips : public QWidget {
    Q_OBJECT

public:
    explicit DayChips(QWidget* parent = nullptr);

    // Shows the days as selected; reports nothing.
    void setDays(const QList<int>& days);
    ChipButton& chip(int day) const;

signals:
    void daysChosen(const QList<int>& days);

private:
    void toggle(int day);

    QList<int> days_;
    QList<ChipButton*> chips_;
};

} // namespace brevola
