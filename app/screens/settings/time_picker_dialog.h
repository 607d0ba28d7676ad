#pragma once

#include "models/time_of_day.h"

#include <QDialog>

class QTimeEdit;

namespace brevola {

// Asks for a time of day on the 12-hour clock. Qt has no system time picker, so this
// small dialog stands in for one.
class TimePickerDialog : public QDialog {
    Q_OBJECT

public:
    TimePickerDialog(const QString& title, TimeOfDay initial, QWidget* parent = nullptr);

    TimeOfDay time() const;
    void setTime(TimeOfDay time);

signals:
    // Sent when the user confirms; a cancelled dialog sends nothing.
    void timeChosen(TimeOfDay time);

private:
    QTimeEdit* edit_;
};

} // namespace brevola
