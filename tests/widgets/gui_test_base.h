#pragma once

#include "widgets/app_service_stack.h"
#include "widgets/eventually.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

class QFileDialog;
class QMessageBox;

namespace brevola::test {

// Answers the windows a flow opens before the flow opens them, so confirmations, file
// panels and menus run without a person: each answer waits for the next modal window or
// popup menu and acts on it once. What was seen is kept for the checks.
class DialogAnswers {
public:
    DialogAnswers();
    ~DialogAnswers();

    // Clicks the button of the next message box whose text is `button`; keeps its title and
    // text.
    void clickInNextMessageBox(const QString& button);
    // The same for the next confirmation before a deletion (ConfirmDialog).
    void clickInNextConfirmation(const QString& button);
    // Types the path into the next file panel and accepts it, or cancels it when the path is
    // empty; keeps the panel's name filters. Needs Qt's own panel, not the desktop's (the
    // test main turns native dialogs off).
    void chooseInNextFilePanel(const QString& path);
    // Triggers the entry of the next popup menu whose text contains `entry`.
    void chooseInNextMenu(const QString& entry);
    // Any other dialog of the kind: the answer gets the window.
    void answerNextModal(std::function<void(QWidget&)> answer,
                         const QMetaObject& type = QDialog::staticMetaObject);

    bool allAnswered() const { return pending_.isEmpty(); }

    QStringList messageTitles;
    QStringList messageTexts;
    QStringList filePanelFilters;

private:
    struct Pending {
        bool menu = false;
        const QMetaObject* type = nullptr;
        std::function<void(QWidget&)> answer;
    };
    void poll();
    QWidget* newestDialog(const QMetaObject& type) const;

    QList<Pending> pending_;
    // Guarded: a window made later may reuse a closed one's address.
    QList<QPointer<QWidget>> answered_;
    QTimer* timer_;
};

// Real services on a temporary database, the service container the screens take and a
// host window on which notices float; XDG folders point into a temporary folder, so goal
// images and exports stay there.
class GuiTestBase : public ::testing::Test, public AppServiceStack {
protected:
    GuiTestBase();

    // Stores affirmations and reloads the list.
    void seed(const QList<AffirmationFields>& records);
    QString writeFile(const QString& name, const QByteArray& bytes) const;

    QTemporaryDir folder;
    QWidget window;
    DialogAnswers answers;
};

// A record for seeding: id, content, category, active, custom.
AffirmationFields record(const QString& id, const QString& content,
                         std::optional<QString> category = std::nullopt, bool active = true,
                         bool custom = true);

} // namespace brevola::test
