#include "screens/history/clear_history_dialog.h"

#include "l10n/strings.h"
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

ClearHistoryDialog::ClearHistoryDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(Strings::clearHistoryTitle());
    setModal(true);
    setFixedWidth(kWidth);

    QLabel* heading = dialogHeading(Strings::clearHistoryTitle(), this);
    auto* question = new QLabel(Strings::clearHistoryQuestion(), this);
    setTextStyle(*question, TextStyle::BodyLarge);
    question->setWordWrap(true);

    QPushButton* cancel = secondaryButton(Strings::cancel(), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    QPushButton* clear = destructiveButton(Strings::clearAll(), this);
    clear->setObjectName(QStringLiteral("clearAllButton"));
    connect(clear, &QPushButton::clicked, this, &ClearHistoryDialog::clearConfirmed);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    layout->setSpacing(16);
    layout->addWidget(heading);
    layout->addWidget(question);
    layout->addLayout(dialogButtonRow(cancel, clear));
    cancel->setFocus();
}

} // namespace brevola
