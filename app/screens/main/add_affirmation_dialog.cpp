#include "screens/main/add_affirmation_dialog.h"

#include "l10n/app_localizations.h"
#include "models/affirmation.h"
#include "theme/style_roles.h"
#include "widgets/dialog_parts.h"
#include "widgets/length_counter.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brevola {

namespace {

constexpr int kPadding = 24;
constexpr int kMinimumWidth = 440;
// The theme gives text fields 12 pixels of inner space above and below.
constexpr int kFieldPaddingY = 12;

} // namespace

AddAffirmationDialog::AddAffirmationDialog(QWidget* parent)
    : QDialog(parent), field_(new QPlainTextEdit(this)),
      cancelButton_(new QPushButton(AppLocalizations::cancel(), this)),
      addButton_(new QPushButton(AppLocalizations::add(), this)),
      counter_(new LengthCounter(*field_, Affirmation::kMaxLength, LengthCounter::Counts::wholeText,
                                 this)) {
    setWindowTitle(AppLocalizations::addAffirmation());
    setModal(true);
    setMinimumWidth(kMinimumWidth);

    auto* heading = new QLabel(AppLocalizations::addAffirmation(), this);
    setTextStyle(*heading, TextStyle::HeadlineSmall);

    field_->setPlaceholderText(AppLocalizations::enterAffirmation());
    field_->setAccessibleName(AppLocalizations::addAffirmation());
    field_->setTabChangesFocus(true);
    const int lines = field_->fontMetrics().lineSpacing() * kVisibleLines;
    const int documentMargins = 2 * static_cast<int>(field_->document()->documentMargin());
    field_->setFixedHeight(lines + documentMargins + 2 * kFieldPaddingY + 2 * field_->frameWidth());

    cancelButton_->setFlat(true);
    cancelButton_->setAutoDefault(false);
    addButton_->setDefault(true);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(addButton_, &QPushButton::clicked, this, &AddAffirmationDialog::requestAdd);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    layout->setSpacing(16);
    layout->addWidget(heading);
    layout->addWidget(field_);
    layout->addWidget(counter_);
    layout->addSpacing(4);
    layout->addLayout(dialogButtonRow(cancelButton_, addButton_));

    field_->setFocus();
}

void AddAffirmationDialog::requestAdd() {
    const QString text = field_->toPlainText().trimmed();
    if (!text.isEmpty() && !counter_->refuse())
        emit addRequested(text);
}

} // namespace brevola
