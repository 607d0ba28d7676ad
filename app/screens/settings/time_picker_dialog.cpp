#include "screens/settings/time_picker_dialog.h"

#include "l10n/app_localizations.h"
#include "theme/style_roles.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace brevola {

namespace {

constexpr int kPadding = 24;

} // namespace

TimePickerDialog::TimePickerDialog(const QString& title, TimeOfDay initial, QWidget* parent)
    : QDialog(parent), edit_(new QTimeEdit(this)) {
    setWindowTitle(title);
    setModal(true);

    auto* heading = new QLabel(title, this);
    setTextStyle(*heading, TextStyle::TitleLarge);

    // The clock reads the same as everywhere else in the program: 9:05 PM.
    edit_->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    edit_->setDisplayFormat(QStringLiteral("h:mm AP"));
    edit_->setAccessibleName(title);
    edit_->setWrapping(true);
    setTime(initial);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* cancel =
        buttons->addButton(AppLocalizations::cancel(), QDialogButtonBox::RejectRole);
    cancel->setFlat(true);
    cancel->setAutoDefault(false);
    QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(this, &QDialog::accepted, this, [this] { emit timeChosen(time()); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    layout->setSpacing(16);
    layout->addWidget(heading);
    layout->addWidget(edit_);
    layout->addWidget(buttons);
    edit_->setFocus();
}

TimeOfDay TimePickerDialog::time() const {
    const QTime time = edit_->time();
    return {time.hour(), time.minute()};
}

void TimePickerDialog::setTime(TimeOfDay time) {
    // Stored hours are not range-checked; an impossible one opens at midnight.
    const QTime value(time.hour, time.minute);
    edit_->setTime(value.isValid() ? value : QTime(0, 0));
}

} // namespace brevola
