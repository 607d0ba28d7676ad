/*
 * Builds the page shown when start-up fails: a heading, a message naming the support address, the
 * error and stack trace in a read-only monospace box, and, when offer.offered, the recovery
 * buttons made by recoveryActions. A choice is announced with recoveryChosen; the caller carries
 * it out and answers with showRecoveryFailure or showRestored, and Continue then announces
 * continueChosen. Both show methods do nothing when no recovery was offered, as recoveryStatus_ is
 * then never made. showEvent gives focus to the first usable action on the first show only.
 */
#include "startup_error_app.h"
#include "build_settings.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brevola {

QString StartupErrorApp::supportEmail() {
    // BREVOLA_SUPPORT_EMAIL is a build setting expanded into a string literal here.
    return QStringLiteral(BREVOLA_SUPPORT_EMAIL);
}

QLayout* StartupErrorApp::recoveryActions(RecoveryOffer offer) {
    const QString buttonStyle =
        QStringLiteral("QPushButton { background: #2A2A2A; color: white; border: 1px solid #444; "
                       "border-radius: 6px; padding: 8px 14px; } "
                       "QPushButton:focus { border-color: white; } "
                       "QPushButton:disabled { color: rgba(255, 255, 255, 40%); }");
    // The widgets are made without a parent and are adopted when the returned layout is installed
    // in the page.
    auto* restore = new QPushButton(QStringLiteral("Restore the latest backup"));
    restore->setObjectName(QStringLiteral("restoreLatestBackup"));
    restore->setAccessibleName(restore->text());
    // Without a backup the restore button stays visible but disabled, with a tooltip giving the
    // reason.
    restore->setEnabled(offer.canRestore);
    if (!offer.canRestore)
        restore->setToolTip(QStringLiteral("No backup has been made yet."));
    auto* fresh = new QPushButton(QStringLiteral("Start with a new, empty database"));
    fresh->setObjectName(QStringLiteral("startEmpty"));
    fresh->setAccessibleName(fresh->text());
    // autoDefault lets Enter press whichever button has focus; StrongFocus lets both Tab and a
    // click give it.
    for (QPushButton* button : {restore, fresh}) {
        button->setStyleSheet(buttonStyle);
        button->setAutoDefault(true);
        button->setFocusPolicy(Qt::StrongFocus);
    }
    // The page is the context, so the connections end with it.
    connect(restore, &QPushButton::clicked, this,
            [this] { emit recoveryChosen(Recovery::restoreLatestBackup); });
    connect(fresh, &QPushButton::clicked, this,
            [this] { emit recoveryChosen(Recovery::startEmpty); });

    auto* note = new QLabel(QStringLiteral(
        "Either way the damaged file is kept beside the new one, under a dated name."));
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 70%);"));
    recoveryStatus_ = new QLabel;
    recoveryStatus_->setObjectName(QStringLiteral("recoveryStatus"));
    recoveryStatus_->setWordWrap(true);
    // Hidden until one of the show methods gives it a text.
    recoveryStatus_->hide();

    auto* goOn = new QPushButton(QStringLiteral("Continue"));
    goOn->setObjectName(QStringLiteral("continueAfterRestore"));
    goOn->setAccessibleName(goOn->text());
    goOn->setStyleSheet(buttonStyle);
    goOn->setAutoDefault(true);
    // Hidden until showRestored; clicking it only emits continueChosen.
    goOn->hide();
    connect(goOn, &QPushButton::clicked, this, &StartupErrorApp::continueChosen);
    continueButton_ = goOn;

    // The two choices and the note share one widget, so showRestored can hide them with one call.
    recoveryChoices_ = new QWidget;
    auto* choices = new QVBoxLayout(recoveryChoices_);
    choices->setContentsMargins(0, 0, 0, 0);
    choices->setSpacing(8);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addWidget(restore);
    buttons->addWidget(fresh);
    buttons->addStretch();
    choices->addLayout(buttons);
    choices->addWidget(note);
    auto* actions = new QVBoxLayout;
    actions->setSpacing(8);
    actions->addWidget(recoveryChoices_);
    actions->addWidget(recoveryStatus_);
    actions->addWidget(goOn, 0, Qt::AlignLeft);
    // A disabled button cannot take focus, so without a backup the focus goes to the
    // empty-database choice.
    firstAction_ = offer.canRestore ? restore : fresh;
    return actions;
}

void StartupErrorApp::showRecoveryFailure(const QString& reason) {
    // Null only when no recovery was offered.
    if (!recoveryStatus_)
        return;
    recoveryStatus_->setStyleSheet(QStringLiteral("color: #EF4444;"));
    // The choices stay visible, so the user can try again or pick the other one.
    recoveryStatus_->setText(QStringLiteral("That did not work: ") + reason);
    recoveryStatus_->show();
}

void StartupErrorApp::showRestored(const QString& outcome) {
    if (!recoveryStatus_)
        return;
    recoveryChoices_->hide();
    recoveryStatus_->setStyleSheet(QStringLiteral("color: white;"));
    recoveryStatus_->setText(outcome);
    recoveryStatus_->show();
    continueButton_->show();
    // Focus moves to Continue, so Enter goes on at once.
    continueButton_->setFocus(Qt::OtherFocusReason);
}

StartupErrorApp::StartupErrorApp(const QString& error, const QString& stackTrace,
                                 RecoveryOffer offer, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("startupErrorPage"));
    // Without this a plain QWidget subclass does not paint the style sheet's background.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#startupErrorPage { background: #1A1A1A; }"));

    auto* heading = new QLabel(QStringLiteral("Brevola could not start"));
    QFont headingFont = heading->font();
    headingFont.setPointSize(24);
    headingFont.setWeight(QFont::DemiBold);
    heading->setFont(headingFont);
    heading->setStyleSheet(QStringLiteral("color: white;"));

    auto* message = new QLabel(
        QStringLiteral(
            "Something went wrong while loading your data. Please send the details below to ") +
        supportEmail() + QStringLiteral(" so we can fix it."));
    message->setWordWrap(true);
    QFont messageFont = message->font();
    messageFont.setPointSize(14);
    message->setFont(messageFont);
    message->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 70%);"));
    // Selectable, so the support address can be copied.
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The error text, a blank line, then the stack trace.
    auto* details = new QPlainTextEdit(error + QStringLiteral("\n\n") + stackTrace);
    details->setObjectName(QStringLiteral("startupErrorDetails"));
    details->setReadOnly(true);
    details->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The system's fixed-width font keeps the trace's columns aligned.
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(12);
    details->setFont(mono);
    details->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #2A2A2A; color: white; "
                                          "border: none; border-radius: 8px; padding: 12px; }"));

    auto* column = new QWidget;
    // The column stops at 720 pixels; the stretches on both sides below keep it centred.
    column->setMaximumWidth(720);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(16);
    columnLayout->addWidget(heading);
    columnLayout->addWidget(message);
    // The details box takes the spare height.
    columnLayout->addWidget(details, 1);
    if (offer.offered)
        columnLayout->addLayout(recoveryActions(offer));

    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(32, 32, 32, 32);
    page->addStretch();
    page->addWidget(column, 1);
    page->addStretch();
}

void StartupErrorApp::showEvent(QShowEvent* event) {
    // The base class runs first; focusGiven_ keeps later shows from taking the focus back.
    QWidget::showEvent(event);
    // The first usable action takes focus, so Enter or Space chooses it at once. Only now:
    // placing the page in the window resets any focus set before.
    if (firstAction_ && !focusGiven_) {
        focusGiven_ = true;
        firstAction_->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace brevola
