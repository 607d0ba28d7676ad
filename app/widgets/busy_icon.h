#pragma once

#include <QColor>
#include <QIcon>
#include <QObject>
#include <QTimer>

class QAbstractButton;

namespace brevola {

// Shows a small spinning arc as a button's icon while work runs, and the button's own icon
// otherwise.
class BusyIcon : public QObject {
    Q_OBJECT

public:
    BusyIcon(QAbstractButton& button, QIcon idleIcon);

    void setBusy(bool busy);
    bool isBusy() const { return timer_.isActive(); }

private:
    void showFrame();

    QAbstractButton& button_;
    QIcon idleIcon_;
    QTimer timer_;
    int frame_ = 0;
};

} // namespace brevola
