/*
 * Builds a fixed-width modal dialog from a heading, a plain-text question, a Cancel button and a
 * destructive action button. Cancel is both the default and the focused button. ask runs the
 * dialog on the stack and reports whether it ended accepted, and in this code only the action
 * button accepts it.
 */
#include "widgets/confirm_dialog.h"

#include "theme/style_roles.h"
#include "widgets/dialog_parts.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brevola {

namespace {

constexpr int kPadding = 24;
constexpr int kWidth = 420;

} // namespace

ConfirmDialog::ConfirmDialog(const QString& title, const QString& question, const QString& action,
                             QWidget* parent)
    : QDialog(parent), question_(new QLabel(question, this)),
      cancel_(secondaryButton(QStringLiteral("Cancel"), this)),
      action_(destructiveButton(action, this)) {
    setWindowTitle(title);
    setModal(true);
    setFixedWidth(kWidth);

    QLabel* heading = dialogHeading(title, this);
    setTextStyle(*question_, TextStyle::BodyLarge);
    question_->setWordWrap(true);
    // Plain text keeps a question that quotes user data from being read as rich text.
    question_->setTextFormat(Qt::PlainText);

    // Being default as well as focused makes Enter choose Cancel, so Enter does not run the
    // destructive action by accident.
    cancel_->setDefault(true);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(action_, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    layout->setSpacing(16);
    layout->addWidget(heading);
    layout->addWidget(question_);
    layout->addLayout(dialogButtonRow(cancel_, action_));
    cancel_->setFocus();
}

QString ConfirmDialog::question() const {
    return question_->text();
}

bool ConfirmDialog::ask(const QString& title, const QString& question, const QString& action,
                        QWidget* parent) {
    ConfirmDialog dialog(title, question, action, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace brevola
