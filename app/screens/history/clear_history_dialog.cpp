#include "screens/history/clear_history_dialog.h"

#include "l10n/strings.h"
#include "theme/app_theme.h"
#include "theme/style_roles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brevola {

namespace {

constexpr int kPadding = 24;
constexpr int kWidth = 420;

} // namespace

ClearHistoryDialog::ClearHistoryDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(Strings::clearHistoryTitle());
    setModal(true);
    setFixedWidth(kWidth);

    auto* heading = new QLabel(Strings::clearHistoryTitle(), this);
    setTextStyle(*heading, TextStyle::HeadlineSmall);
    auto* question = new QLabel(Strings::clearHistoryQuestion(), this);
    setTextStyle(*question, TextStyle::BodyLarge);
    question->setWordWrap(true);

    auto* cancel = new QPushButton(Strings::cancel(), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setFlat(true);
    cancel->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* clear = new QPushButton(Strings::clearAll(), this);
    clear->setObjectName(QStringLiteral("clearAllButton"));
    clear->setAutoDefault(false);
    // Red, as everything that destroys data.
    clear->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: white; }")
                             .arg(AppTheme::error().name()));
    connect(clear, &QPushButton::clicked, this, &ClearHistoryDialog::clearConfirmed);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(clear);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    layout->setSpacing(16);
    layout->addWidget(heading);
    layout->addWidget(question);
    layout->addLayout(buttons);
    cancel->setFocus();
}

} // namespace brevola
