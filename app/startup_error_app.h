#pragma once

#include "services/storage/recovery_offer.h"

#include <QWidget>

class QLabel;
class QLayout;

namespace brevola {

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
    // Says what a restore brought back, in place of the actions, with a button to go on.
    void showRestored(const QString& outcome);

signals:
    void recoveryChosen(StartupErrorApp::Recovery recovery);
    // After a restore, the user has read what was restored and goes on.
    void continueChosen();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLayout* recoveryActions(RecoveryOffer offer);

    QWidget* recoveryChoices_ = nullptr;
    QLabel* recoveryStatus_ = nullptr;
    QWidget* continueButton_ = nullptr;
    QWidget* firstAction_ = nullptr;
    bool focusGiven_ = false;
};

} // namespace brevola
