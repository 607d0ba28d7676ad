/*
 * Shows the saved focus areas and whether a personal context exists. On Generate, it sends them,
 * with the saved perspective, to the generation service from a coroutine. Success adds all
 * returned texts in one call, emits generated with their number and accepts the dialog. Failure
 * shows a message, resizes the window to fit it and enables the buttons again. The dialog deletes
 * itself when closed, so the coroutine checks a guarded pointer before each use of it.
 */
#include "screens/generation/generate_ai_dialog.h"

#include "app_services.h"
#include "core/logging.h"
#include "core/unawaited_task.h"
#include "l10n/error_codes.h"
#include "screens/generation/generation_request.h"
#include "screens/generation/goal_chip.h"
#include "services/affirmation_service.h"
#include "services/generation_service.h"
#include "services/settings_service.h"
#include "theme/app_theme.h"
#include "widgets/busy_icon.h"
#include "widgets/error_box.h"
#include "widgets/flow_layout.h"
#include "widgets/line_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace brevola {

namespace {

const QString kTag = QStringLiteral("[GenerateAIDialog]");
constexpr int kContentWidth = 400;

QLabel* titleRow(QWidget* parent) {
    auto* title = new QLabel(QStringLiteral("Generate AI Affirmations"), parent);
    QFont font = title->font();
    font.setPixelSize(20);
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    return title;
}

} // namespace

GenerateAIDialog::GenerateAIDialog(AppServices& services, QWidget* parent)
    : QDialog(parent), services_(services), error_(new ErrorBox(ErrorBox::Icon::None, this)),
      cancel_(new QPushButton(QStringLiteral("Cancel"), this)),
      generate_(new QPushButton(QStringLiteral("Generate"), this)),
      busy_(new BusyIcon(*generate_, lineIconImage(LineIcon::Sparkle,
                                                   palette().color(QPalette::ButtonText), 16))) {
    setWindowTitle(QStringLiteral("Generate AI Affirmations"));
    // With deletion on close, the answer can arrive after the dialog is gone; requestAffirmations
    // checks self for that.
    setAttribute(Qt::WA_DeleteOnClose);
    const SettingsService& settings = services_.settings;

    auto* sparkle = new QLabel(this);
    sparkle->setPixmap(lineIconImage(LineIcon::Sparkle, AppTheme::accent(), 22).pixmap(22, 22));
    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(sparkle);
    header->addWidget(titleRow(this), 1);

    auto* intro = new QLabel(
        QStringLiteral("Generate 15 personalized affirmations based on your settings:"), this);
    intro->setWordWrap(true);
    auto* chips = new QWidget(this);
    auto* chipLayout = new FlowLayout(chips, 6);
    // Read from settings once; the chips do not follow later changes to the saved goals.
    for (const QString& goal : goalLabels(settings.selectedGoals()))
        chipLayout->addWidget(makeGoalLabelChip(goal, chips));

    auto* content = new QVBoxLayout;
    content->setSpacing(12);
    content->addWidget(intro);
    content->addWidget(chips);
    if (!settings.personalContext().isEmpty()) {
        auto* note =
            new QLabel(QStringLiteral("Personal context will be used for personalization."), this);
        QFont italic = note->font();
        italic.setItalic(true);
        note->setFont(italic);
        note->setWordWrap(true);
        content->addWidget(note);
    }
    content->addWidget(error_);

    cancel_->setAccessibleName(QStringLiteral("Cancel"));
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    generate_->setAccessibleName(QStringLiteral("Generate"));
    generate_->setDefault(true);
    connect(generate_, &QPushButton::clicked, this, &GenerateAIDialog::generate);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    actions->addWidget(cancel_);
    actions->addWidget(generate_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(16);
    layout->addLayout(header);
    layout->addLayout(content);
    layout->addLayout(actions);
    // 400 plus the 24 px left and right margins set above gives 448; with the width fixed, long
    // text wraps and only the height grows.
    setFixedWidth(kContentWidth + 48);
}

QString GenerateAIDialog::errorText() const {
    return error_->text();
}

void GenerateAIDialog::generate() {
    if (generating_)
        return;
    error_->setError(std::nullopt);
    // Cancel is disabled along with Generate, so the button cannot reject the dialog while the
    // request runs.
    setGenerating(true);
    runUnawaited(requestAffirmations(), lcNetwork(), kTag, QStringLiteral("generate affirmations"));
}

QCoro::Task<void> GenerateAIDialog::requestAffirmations() {
    QPointer<GenerateAIDialog> self(this);
    AppServices& services = services_;
    const SettingsService& settings = services.settings;
    // An empty saved context is sent as no context at all, not as an empty string.
    const std::optional<QString> context = settings.personalContext().isEmpty()
                                               ? std::nullopt
                                               : std::optional<QString>(settings.personalContext());
    std::optional<QString> failure;
    try {
        const GenerationResult result = co_await services.generation.generateAffirmations(
            goalLabels(settings.selectedGoals()), perspectiveText(settings.settings().perspective),
            context);
        // The user closed the dialog while waiting: the answer is no longer wanted.
        if (!self)
            co_return;
        // All texts are handed to the affirmation service in one call, with the generated
        // category.
        services.affirmations.addAffirmations(result.affirmations, generatedCategory());
        const int received = static_cast<int>(result.affirmations.size());
        emit self->generated(received);
        // With WA_DeleteOnClose set, accept also deletes the dialog, so the coroutine returns at
        // once and touches nothing more.
        self->accept();
        co_return;
    } catch (const ApiException& error) {
        // A model server's failure names its cause; the hosted service's shows its code.
        failure = ModelServerCodes::isModelServerCode(error.code())
                      ? getLocalisedErrorMessage(error)
                      : error.toString();
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    // A failure that comes back after the dialog was closed is dropped without touching it.
    if (!self)
        co_return;
    self->error_->setError(failure);
    // A window does not grow by itself: make room for every wrapped line of the message.
    self->layout()->activate();
    self->adjustSize();
    self->setGenerating(false);
}

void GenerateAIDialog::setGenerating(bool generating) {
    generating_ = generating;
    cancel_->setEnabled(!generating);
    generate_->setEnabled(!generating);
    // The label follows the state, and after a failure both buttons are enabled again.
    generate_->setText(generating ? QStringLiteral("Generating...") : QStringLiteral("Generate"));
    busy_->setBusy(generating);
}

} // namespace brevola
