#pragma once

#include "widgets/line_icon.h"

#include <QFrame>

class QLabel;

namespace brevola {

// One summary figure above the history list: an accent icon beside the value over its
// label. Screen readers hear "label: value".
class HistoryStatCard : public QFrame {
    Q_OBJECT

public:
    HistoryStatCard(LineIcon icon, const QString& label, QWidget* parent = nullptr);

    void setValue(const QString& value);
    QString value() const;

private:
    QString label_;
    QLabel* value_;
};

} // namespace brevola
