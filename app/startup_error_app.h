#pragma once

#include <QWidget>

class QLabel;
class QLayout;

namespace brevola {

// The ways forward the error page offers when the data itself is the problem.
struct RecoveryOffer {
    bool offered = false;
    // Whether a backup exists to restore.
    bool canRestore = false;
};

// Shown instead of the application when the data cannot be loaded: what went wrong,
// in English, with the details selectable so the user can send them to support. When the
// data is the problem it also offers to restore the latest backup or to start afresh;
// either first moves the damaged file aside.
class StartupErrorApp : public QWidget {
    Q_OBJECT
public:
    enum class Recovery { restoreLatestBackup, startEmpty };
    Q_ENUM(Recovery)

    StartupErrorApp(const QString& error, const QString& stackTrace, RecoveryOffer offer = {},
                    QWidget* parent = nullptr);

    // The address named in the message; a build setting.
    static QString supportEmail();
    // Shown under the actions when the chosen one failed; the actions stay usable.
    void showRecoveryFailure(const QString& reason);

signals:
    void recoveryChosen(StartupErrorApp::Recovery recovery);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLayout* recoveryActions(RecoveryOffer offer);

    QLabel* recoveryStatus_ = nullptr;
    QWidget* firstAction_ = nullptr;
    bool focusGiven_ = false;
};

} // namespace brevola
