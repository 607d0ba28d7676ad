#include "startup_error_app.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace brevola {

QString StartupErrorApp::supportEmail() {
    return QStringLiteral(BREVOLA_SUPPORT_EMAIL);
}

StartupErrorApp::StartupErrorApp(const QString& error, const QString& stackTrace, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("startupErrorPage"));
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
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* details = new QPlainTextEdit(error + QStringLiteral("\n\n") + stackTrace);
    details->setObjectName(QStringLiteral("startupErrorDetails"));
    details->setReadOnly(true);
    details->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(12);
    details->setFont(mono);
    details->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #2A2A2A; color: white; "
                                          "border: none; border-radius: 8px; padding: 12px; }"));

    auto* column = new QWidget;
    column->setMaximumWidth(720);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(16);
    columnLayout->addWidget(heading);
    columnLayout->addWidget(message);
    columnLayout->addWidget(details, 1);

    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(32, 32, 32, 32);
    page->addStretch();
    page->addWidget(column, 1);
    page->addStretch();
}

} // namespace brevola
