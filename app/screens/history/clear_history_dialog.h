#pragma once

#include <QDialog>

namespace brevola {

// Asks before the whole display log is erased. "Clear All" only reports the choice; the
// screen erases and then closes the dialog, so a failure leaves it open.
class ClearHistoryDialog : public QDialog {
    Q_OBJECT

public:
    explicit ClearHistoryDialog(QWidget* parent = nullptr);

signals:
    void clearConfirmed();
};

} // namespace brevola
