#include "screens/onboarding/ready_step.h"

#include "l10n/app_localizations.h"
#include "screens/onboarding/onboarding_labels.h"
#include "theme/app_theme.h"
#include "widgets/line_icon.h"
#include "widgets/progress_spinner.h"

#include <QLabel>
#include <QVBoxLayout>

namespace brevola {

namespace {

const QColor kSuccessGreen(0x5F, 0xB3, 0x7A);

QVBoxLayout* centredColumn(QWidget* owner) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addStretch(1);
    return layout;
}

} // namespace

ReadyStep::ReadyStep(QWidget* parent)
    : QWidget(parent), preparing_(new QWidget(this)), ready_(new QWidget(this)),
      creating_(centredLabel(QString(), 18, QFont::Medium, preparing_)),
      personalising_(centredLabel(QString(), 14, QFont::Normal, preparing_)),
      allSet_(centredLabel(QString(), 24, QFont::Bold, ready_)),
      readyText_(centredLabel(QString(), 16, QFont::Normal, ready_)) {
    QVBoxLayout* preparing = centredColumn(preparing_);
    preparing->addWidget(new ProgressSpinner(40, AppTheme::accent(), preparing_), 0,
                         Qt::AlignHCenter);
    preparing->addWidget(creating_);
    preparing->addWidget(personalising_);
    preparing->addStretch(1);

    QVBoxLayout* ready = centredColumn(ready_);
    auto* check = new QLabel(ready_);
    check->setPixmap(lineIconImage(LineIcon::CheckCircle, kSuccessGreen, 64).pixmap(64, 64));
    check->setAlignment(Qt::AlignCenter);
    ready->addWidget(check);
    ready->addWidget(allSet_);
    ready->addWidget(readyText_);
    ready->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(preparing_);
    layout->addWidget(ready_);
    showPreparing();
    retranslate();
}

void ReadyStep::showPreparing() {
    ready_->hide();
    preparing_->show();
}

void ReadyStep::showReady(bool failed) {
    failed_ = failed;
    retranslate();
    preparing_->hide();
    ready_->show();
}

void ReadyStep::retranslate() {
    creating_->setText(AppLocalizations::onboardingCreating());
    personalising_->setText(AppLocalizations::onboardingPersonalising());
    allSet_->setText(AppLocalizations::onboardingAllSet());
    setLineSpacedText(*readyText_, failed_ ? AppLocalizations::onboardingReadyError()
                                           : AppLocalizations::onboardingReady());
}

bool ReadyStep::isPreparing() const {
    return !preparing_->isHidden();
}

QString ReadyStep::readyText() const {
    return readyText_->accessibleName();
}

} // namespace brevola
