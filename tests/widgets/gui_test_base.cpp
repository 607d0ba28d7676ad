#include "gui_test_base.h"

#include "widgets/confirm_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace brevola::test {

DialogAnswers::DialogAnswers() : timer_(new QTimer) {
    timer_->setInterval(10);
    QObject::connect(timer_, &QTimer::timeout, [this] { poll(); });
    timer_->start();
}

DialogAnswers::~DialogAnswers() {
    delete timer_;
}

QWidget* DialogAnswers::newestDialog(const QMetaObject& type) const {
    // The modal stack is not kept the same way on every platform; any open dialog of the
    // kind will do.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        // A progress window is never the one to answer.
        if (!dialog || !dialog->isVisible() || qobject_cast<QProgressDialog*>(dialog) ||
            !dialog->metaObject()->inherits(&type))
            continue;
        bool seen = false;
        for (const QPointer<QWidget>& answered : answered_)
            seen = seen || answered == dialog;
        if (!seen)
            return dialog;
    }
    return nullptr;
}

void DialogAnswers::poll() {
    if (pending_.isEmpty())
        return;
    const Pending& first = pending_.first();
    QWidget* window = first.menu ? QApplication::activePopupWidget() : newestDialog(*first.type);
    if (!window || !window->isVisible())
        return;
    for (const QPointer<QWidget>& seen : answered_)
        if (seen == window)
            return;
    answered_.append(window);
    const Pending next = pending_.takeFirst();
    // Later, not inside the timer: the window's own event loop must be running.
    QTimer::singleShot(0, window, [answer = next.answer, window] { answer(*window); });
}

void DialogAnswers::answerNextModal(std::function<void(QWidget&)> answer, const QMetaObject& type) {
    pending_.append({false, &type, std::move(answer)});
}

void DialogAnswers::clickInNextConfirmation(const QString& button) {
    answerNextModal(
        [this, button](QWidget& window) {
            auto& dialog = static_cast<ConfirmDialog&>(window);
            messageTitles.append(dialog.windowTitle());
            messageTexts.append(dialog.question());
            for (QPushButton* candidate : {&dialog.cancelButton(), &dialog.actionButton()})
                if (candidate->text() == button)
                    return candidate->click();
            ADD_FAILURE() << "no button " << button.toStdString();
            dialog.reject();
        },
        ConfirmDialog::staticMetaObject);
}

void DialogAnswers::clickInNextMessageBox(const QString& button) {
    answerNextModal(
        [this, button](QWidget& window) {
            auto* box = qobject_cast<QMessageBox*>(&window);
            ASSERT_NE(box, nullptr) << "expected a message box";
            messageTitles.append(box->windowTitle());
            messageTexts.append(box->text());
            for (QAbstractButton* candidate : box->buttons())
                if (candidate->text() == button)
                    return candidate->click();
            ADD_FAILURE() << "no button " << button.toStdString();
            box->reject();
        },
        QMessageBox::staticMetaObject);
}

void DialogAnswers::chooseInNextFilePanel(const QString& path) {
    answerNextModal(
        [this, path](QWidget& window) {
            auto* panel = qobject_cast<QFileDialog*>(&window);
            ASSERT_NE(panel, nullptr) << "expected a file panel";
            filePanelFilters.append(panel->nameFilters().join(u';'));
            if (path.isEmpty())
                return panel->reject();
            // As a person would: the whole path typed into the name field, then Open or Save.
            // selectFile() leaves the field alone while it has the focus.
            auto* name = panel->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr) << "expected Qt's own file panel";
            name->setText(path);
            // Through QDialog: the panel hides its own accept(), which checks the path.
            static_cast<QDialog*>(panel)->accept();
        },
        QFileDialog::staticMetaObject);
}

void DialogAnswers::chooseInNextMenu(const QString& entry) {
    pending_.append({true, &QMenu::staticMetaObject, [entry](QWidget& window) {
                         auto* menu = qobject_cast<QMenu*>(&window);
                         ASSERT_NE(menu, nullptr) << "expected a menu";
                         for (QAction* action : menu->actions())
                             if (action->text().contains(entry)) {
                                 menu->close();
                                 return action->trigger();
                             }
                         ADD_FAILURE() << "no menu entry " << entry.toStdString();
                         menu->close();
                     }});
}

GuiTestBase::GuiTestBase() {
    EXPECT_TRUE(folder.isValid());
    qputenv("XDG_DATA_HOME", folder.filePath(QStringLiteral("data")).toUtf8());
    window.resize(1000, 800);
}

void GuiTestBase::seed(const QList<AffirmationFields>& records) {
    int order = 0;
    for (AffirmationFields fields : records) {
        fields.createdAtMs = stack.clock.nowMs();
        fields.sortOrder = order++;
        stack.storage.insertAffirmation(Affirmation(fields));
    }
    stack.affirmations.loadAffirmations();
}

QString GuiTestBase::writeFile(const QString& name, const QByteArray& bytes) const {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

AffirmationFields record(const QString& id, const QString& content, std::optional<QString> category,
                         bool active, bool custom) {
    AffirmationFields fields;
    fields.id = id;
    fields.content = content;
    fields.category = std::move(category);
    fields.isActive = active;
    fields.isCustom = custom;
    return fields;
}

} // namespace brevola::test
