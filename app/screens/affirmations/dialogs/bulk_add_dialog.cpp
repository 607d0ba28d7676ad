#include "screens/affirmations/dialogs/bulk_add_dialog.h"

#include "core/logging.h"
#include "l10n/strings.h"
#include "models/affirmation.h"
#include "services/affirmation_service.h"
#include "widgets/dialog_parts.h"
#include "widgets/length_counter.h"
#include "widgets/notice_bar.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace brevola {

BulkAddDialog::BulkAddDialog(AffirmationService& affirmations, NoticeBar& notices, QWidget* parent)
    : QDialog(parent), affirmations_(affirmations), notices_(notices),
      text_(new QPlainTextEdit(this)),
      counter_(new LengthCounter(*text_, Affirmation::kMaxLength,
                                 LengthCounter::Counts::longestLine, this)) {
    setWindowTitle(QStringLiteral("Bulk Add Affirmations"));
    text_->setPlaceholderText(QStringLiteral("Enter one affirmation per line"));
    text_->setAccessibleName(QStringLiteral("Affirmations, one per line"));
    text_->setTabChangesFocus(true);
    text_->setFixedSize(400, 300);
    text_->setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid palette(mid); }"));

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(secondaryButton(QStringLiteral("Cancel")), QDialogButtonBox::RejectRole);
    addAll_ = buttons->addButton(QStringLiteral("Add All"), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(addAll_, &QPushButton::clicked, this, &BulkAddDialog::addAll);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);
    layout->addWidget(dialogHeading(windowTitle(), this));
    layout->addWidget(text_);
    layout->addWidget(counter_);
    layout->addWidget(buttons);
    text_->setFocus();
}

void BulkAddDialog::addAll() {
    QStringList lines;
    for (const QString& line : text_->toPlainText().split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    if (lines.isEmpty() || counter_->refuse())
        return;
    try {
        affirmations_.addAffirmations(lines);
    } catch (const std::exception& error) {
        qCWarning(lcUi).noquote() << "[BulkAddDialog] Could not add:" << error.what();
        notices_.showNotice(
            QStringLiteral("The affirmations could not be saved. Please try again."),
            NoticeBar::Kind::Error);
        return;
    }
    accept();
    const auto count = lines.size();
    notices_.showNotice(
        QStringLiteral("Added %1 affirmation%2").arg(count).arg(Strings::pluralEnding(count)),
        NoticeBar::Kind::Success);
}

} // namespace brevola
