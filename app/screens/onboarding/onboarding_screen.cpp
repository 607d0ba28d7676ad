#include "screens/onboarding/onboarding_screen.h"

#include "app_services.h"
#include "core/logging.h"
#include "core/unawaited_task.h"
#include "data/focus_area_samples.h"
#include "l10n/app_localizations.h"
#include "screens/onboarding/first_affirmations.h"
#include "screens/onboarding/focus_area_list.h"
#include "screens/onboarding/onboarding_labels.h"
#include "screens/onboarding/onboarding_progress.h"
#include "screens/onboarding/ready_step.h"
#include "screens/onboarding/welcome_step.h"
#include "services/overlay_service.h"
#include "theme/app_theme.h"
#include "widgets/notice_bar.h"
#include "widgets/progress_spinner.h"

#include <QCoroTimer>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <chrono>
#include <exception>

namespace brevola {

namespace {

const QString kTag = QStringLiteral("[OnboardingScreen]");
constexpr int kColumnWidth = 500;
constexpr int kMargin = 40;
constexpr int kBackSpaceWidth = 80;
constexpr std::chrono::milliseconds kReadyPause{500};

} // namespace

OnboardingScreen::OnboardingScreen(AppServices& services, QWidget* parent)
    : QWidget(parent), services_(services), progress_(new OnboardingProgress(this)),
      steps_(new QStackedWidget(this)), welcome_(new WelcomeStep(steps_)),
      focusAreas_(new FocusAreaList), ready_(new ReadyStep(steps_)),
      notices_(new NoticeBar(*this)) {
    connect(welcome_, &WelcomeStep::tryItNowRequested, this,
            [this] { preview(WelcomeStep::sampleText()); });
    connect(focusAreas_, &FocusAreaList::ticked, this, [this](GoalCategory goal) {
        if (const std::optional<QString> sample = focusAreaSample(identifier(goal)))
            preview(*sample);
    });
    steps_->addWidget(welcome_);
    steps_->addWidget(buildFocusAreasStep());
    steps_->addWidget(ready_);

    auto* column = new QWidget(this);
    column->setFixedWidth(kColumnWidth);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    columnLayout->addWidget(progress_, 0, Qt::AlignHCenter);
    columnLayout->addSpacing(48);
    columnLayout->addWidget(steps_, 1);
    columnLayout->addSpacing(24);
    columnLayout->addWidget(buildButtonRow());

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addStretch(1);
    layout->addWidget(column);
    layout->addStretch(1);

    retranslate();
    showStep(kWelcomeStep);
}

const QList<GoalCategory>& OnboardingScreen::selectedGoals() const {
    return focusAreas_->selected();
}

QWidget* OnboardingScreen::buildFocusAreasStep() {
    auto* page = new QWidget(steps_);
    focusTitle_ = centredLabel(QString(), 24, QFont::Bold, page);
    focusTitle_->setAlignment(Qt::AlignLeft);
    focusDescription_ = centredLabel(QString(), 14, QFont::Normal, page);
    focusDescription_->setAlignment(Qt::AlignLeft);
    focusAreas_->setParent(page);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(focusTitle_);
    layout->addWidget(focusDescription_);
    layout->addSpacing(16);
    layout->addWidget(focusAreas_, 1);
    return page;
}

QWidget* OnboardingScreen::buildButtonRow() {
    auto* row = new QWidget(this);
    back_ = new QPushButton(row);
    back_->setFlat(true);
    connect(back_, &QPushButton::clicked, this, [this] { showStep(step_ - 1); });
    backSpace_ = new QWidget(row);
    backSpace_->setFixedWidth(kBackSpaceWidth);

    primary_ = new QPushButton(row);
    primary_->setDefault(true);
    primary_->setMinimumWidth(140);
    connect(primary_, &QPushButton::clicked, this, &OnboardingScreen::handleNext);
    spinner_ = new ProgressSpinner(20, palette().color(QPalette::HighlightedText), primary_);
    spinner_->hide();

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(back_);
    layout->addWidget(backSpace_);
    layout->addStretch(1);
    layout->addWidget(primary_);
    return row;
}

void OnboardingScreen::handleNext() {
    if (busy_)
        return;
    if (step_ == kFocusAreasStep && selectedGoals().isEmpty()) {
        notices_->showNotice(AppLocalizations::selectFocusArea(), NoticeBar::Kind::Error);
        return;
    }
    if (step_ == kReadyStep) {
        emit finished();
        return;
    }
    showStep(step_ + 1);
    if (step_ == kReadyStep) {
        errorText_.reset();
        setBusy(true);
        runUnawaited(prepare(), lcUi(), kTag, QStringLiteral("prepare the first affirmations"));
    }
}

QCoro::Task<void> OnboardingScreen::prepare() {
    QPointer<OnboardingScreen> self(this);
    AppServices& services = services_;
    std::optional<QString> failure;
    try {
        failure = co_await prepareFirstAffirmations(services, selectedGoals());
    } catch (const std::exception& error) {
        // A settings write that fails must not leave the user in front of a spinner.
        qCWarning(lcUi).noquote() << kTag
                                  << "Could not prepare the first affirmations:" << error.what();
        failure = QString::fromUtf8(error.what());
    }
    co_await QCoro::sleepFor(kReadyPause);
    // Work that ends after the screen has gone leaves it alone.
    if (!self)
        co_return;
    errorText_ = std::move(failure);
    setBusy(false);
}

void OnboardingScreen::showStep(int step) {
    step_ = step;
    progress_->setStep(step);
    steps_->setCurrentIndex(step);
    back_->setVisible(step >= kFocusAreasStep);
    backSpace_->setVisible(step < kFocusAreasStep);
    retranslate();
}

void OnboardingScreen::setBusy(bool busy) {
    busy_ = busy;
    primary_->setEnabled(!busy);
    spinner_->setVisible(busy);
    if (busy) {
        ready_->showPreparing();
        spinner_->move((primary_->width() - spinner_->width()) / 2,
                       (primary_->height() - spinner_->height()) / 2);
    } else {
        ready_->showReady(errorText_.has_value());
    }
    retranslate();
}

void OnboardingScreen::preview(const QString& text) {
    runUnawaited(services_.overlay.showPreview(text), lcFlash(), kTag,
                 QStringLiteral("show a preview flash"));
}

void OnboardingScreen::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void OnboardingScreen::retranslate() {
    welcome_->retranslate();
    ready_->retranslate();
    focusTitle_->setText(AppLocalizations::onboardingSelectFocusAreas());
    focusDescription_->setText(AppLocalizations::onboardingSelectFocusAreasDescription());
    back_->setText(AppLocalizations::back());
    back_->setAccessibleName(AppLocalizations::back());
    const QString primaryText =
        step_ == kReadyStep ? AppLocalizations::getStarted() : AppLocalizations::continueButton();
    // While busy the spinner stands in for the text; screen readers still hear the name.
    primary_->setText(busy_ ? QString() : primaryText);
    primary_->setAccessibleName(primaryText);
}

} // namespace brevola
