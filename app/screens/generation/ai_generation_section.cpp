/*
 * Edits a draft of the user's personal context and chosen focus areas. On Generate, it saves both
 * to settings and asks the generation service for affirmations in a coroutine, adding each
 * returned text to the affirmation list. selected_ keeps the goals in the order they were ticked,
 * fed by the chip toggles. limitContextLength clips the text to kMaxContextLength after every edit
 * and updates the counter. generating_ blocks a second request while one runs, and setGenerating
 * switches the button, the busy icon and the wording together.
 */
#include "screens/generation/ai_generation_section.h"

#include "app_services.h"
#include "core/logging.h"
#include "core/unawaited_task.h"
#include "l10n/app_localizations.h"
#include "l10n/error_codes.h"
#include "screens/generation/generation_provider_section.h"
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

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace brevola {

namespace {

const QString kTag = QStringLiteral("[AIGenerationSection]");
constexpr int kContextLines = 3;

// The saved identifiers as categories, first choice first; one that is no longer a
// category counts as confidence.
QList<GoalCategory> savedGoals(const QStringList& ids) {
    QList<GoalCategory> goals;
    for (const QString& id : ids) {
        // Unknown identifiers map to confidence, and duplicates are dropped after that mapping, so
        // an unknown id followed by confidence gives a single entry.
        const GoalCategory goal = goalCategoryFromId(id).value_or(GoalCategory::confidence);
        if (!goals.contains(goal))
            goals.append(goal);
    }
    return goals;
}

QLabel* sectionLabel(QWidget* parent, bool strong) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPixelSize(strong ? 15 : 13);
    font.setWeight(strong ? QFont::DemiBold : QFont::Normal);
    label->setFont(font);
    if (!strong)
        label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

} // namespace

AIGenerationSection::AIGenerationSection(AppServices& services, QWidget* parent)
    : QWidget(parent), services_(services),
      selected_(savedGoals(services.settings.selectedGoals())),
      provider_(new GenerationProviderSection(services, this)), aboutYou_(sectionLabel(this, true)),
      helpPersonalise_(sectionLabel(this, false)), context_(new QPlainTextEdit(this)),
      counter_(sectionLabel(this, false)), focusAreas_(sectionLabel(this, true)),
      error_(new ErrorBox(ErrorBox::Icon::Error, this)), generate_(new QPushButton(this)),
      busy_(new BusyIcon(
          *generate_, lineIconImage(LineIcon::Sparkle, palette().color(QPalette::ButtonText), 16))),
      description_(sectionLabel(this, false)) {
    context_->setPlainText(services.settings.personalContext());
    context_->setFrameShape(QFrame::NoFrame);
    context_->setTabChangesFocus(true);
    const int lineHeight = context_->fontMetrics().lineSpacing();
    // Tall enough for three lines of text, plus the document margin above and below and four
    // pixels more.
    context_->setFixedHeight(lineHeight * kContextLines +
                             2 * static_cast<int>(context_->document()->documentMargin()) + 4);
    connect(context_, &QPlainTextEdit::textChanged, this, &AIGenerationSection::limitContextLength);
    counter_->setAlignment(Qt::AlignRight);

    auto* chipArea = new QWidget(this);
    auto* chipLayout = new FlowLayout(chipArea, 8);
    for (const GoalCategoryRow& row : kGoalCategoryRows) {
        QPushButton* chip = makeGoalFilterChip(label(row.value), chipArea);
        // Chips start in the saved selection; from then on each toggle updates selected_ through
        // toggleGoal.
        chip->setChecked(selected_.contains(row.value));
        connect(chip, &QPushButton::toggled, this,
                [this, goal = row.value](bool on) { toggleGoal(goal, on); });
        chipLayout->addWidget(chip);
        chips_.append(chip);
    }

    connect(generate_, &QPushButton::clicked, this, &AIGenerationSection::generateAffirmations);
    generate_->setMinimumHeight(40);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(provider_);
    layout->addWidget(divider(this));
    layout->addWidget(aboutYou_);
    layout->addWidget(helpPersonalise_);
    layout->addWidget(context_);
    layout->addWidget(counter_);
    layout->addWidget(divider(this));
    layout->addWidget(focusAreas_);
    layout->addWidget(chipArea);
    layout->addWidget(error_);
    layout->addSpacing(4);
    layout->addWidget(generate_);
    layout->addWidget(description_);
    // The button exists before the chips above it; the keyboard meets it after them.
    QWidget* previous = context_;
    for (QPushButton* chip : std::as_const(chips_)) {
        setTabOrder(previous, chip);
        previous = chip;
    }
    setTabOrder(previous, generate_);
    retranslate();
    // Run once by hand, so the counter shows from the start and an over-long saved context is cut
    // before it is seen.
    limitContextLength();
}

AIGenerationSection::Draft AIGenerationSection::draft() const {
    return {context_->toPlainText(), selected_};
}

void AIGenerationSection::restore(const Draft& draft) {
    context_->setPlainText(draft.context);
    for (const GoalCategoryRow& row : kGoalCategoryRows) {
        QPushButton& goalChip = chip(row.value);
        // Blocks toggled so toggleGoal does not rebuild selected_ in row order; the line after the
        // loop sets the whole list instead.
        const QSignalBlocker quiet(goalChip);
        goalChip.setChecked(draft.goals.contains(row.value));
    }
    // In the order the user ticked them, which is the order they are saved in.
    selected_ = draft.goals;
}

QString AIGenerationSection::errorText() const {
    return error_->text();
}

QPushButton& AIGenerationSection::chip(GoalCategory goal) const {
    // chips_ was filled in kGoalCategoryRows order, and the category's numeric value is used as
    // the list index, so the two orders must match.
    return *chips_.at(static_cast<qsizetype>(goal));
}

void AIGenerationSection::toggleGoal(GoalCategory goal, bool selected) {
    // Ticking appends at the end and ignores a goal already present; unticking removes its single
    // entry.
    if (selected && !selected_.contains(goal))
        selected_.append(goal);
    else if (!selected)
        selected_.removeOne(goal);
}

void AIGenerationSection::limitContextLength() {
    QString text = context_->toPlainText();
    if (text.size() > kMaxContextLength) {
        text.truncate(kMaxContextLength);
        // Without the blocker, setPlainText would emit textChanged and re-enter this method.
        const QSignalBlocker quiet(context_);
        context_->setPlainText(text);
        context_->moveCursor(QTextCursor::End);
    }
    // The count is of the clipped text: pasting 520 characters shows 500/500.
    counter_->setText(QStringLiteral("%1/%2").arg(text.size()).arg(kMaxContextLength));
}

void AIGenerationSection::generateAffirmations() {
    if (generating_)
        return;
    // Nothing is saved or sent without a focus area; the message stays until the next attempt
    // clears it.
    if (selected_.isEmpty()) {
        error_->setError(AppLocalizations::selectFocusArea());
        return;
    }
    error_->setError(std::nullopt);
    provider_->save();
    setGenerating(true);
    runUnawaited(requestAffirmations(), lcNetwork(), kTag, QStringLiteral("generate affirmations"));
}

QCoro::Task<void> AIGenerationSection::requestAffirmations() {
    // The widget may be deleted while the coroutine waits; self turns null then, and every later
    // use of the widget goes through it.
    QPointer<AIGenerationSection> self(this);
    // A local reference, so the code after co_await does not read a member of a widget that may be
    // gone.
    AppServices& services = services_;
    const QString context = context_->toPlainText().trimmed();
    QStringList ids;
    for (GoalCategory goal : selected_)
        ids.append(identifier(goal));

    // Named here, not built inside the awaited call: g++ 12 destroys temporaries of a
    // conditional expression in a co_await statement twice.
    const std::optional<QString> sentContext =
        context.isEmpty() ? std::nullopt : std::optional<QString>(context);
    const QString perspective = perspectiveText(services.settings.settings().perspective);
    std::optional<QString> failure;
    try {
        // Context and goals are saved before the request, so they are kept even when generation
        // fails.
        services.settings.setPersonalContext(context);
        services.settings.setSelectedGoals(ids);
        const GenerationResult result = co_await services.generation.generateAffirmations(
            goalLabels(ids), perspective, sentContext);
        // Each text is added on its own through addAffirmation, tagged with the generated
        // category.
        for (const QString& text : result.affirmations)
            services.affirmations.addAffirmation(text, {.category = generatedCategory()});
        // generated is emitted only if the widget still exists.
        if (self)
            emit self->generated(static_cast<int>(result.affirmations.size()));
    } catch (const ApiException& error) {
        failure = getLocalisedErrorMessage(error);
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    // failure stays empty on success, so setError clears the box; if the widget is gone, nothing
    // of it is touched.
    if (!self)
        co_return;
    self->error_->setError(failure);
    self->setGenerating(false);
}

void AIGenerationSection::setGenerating(bool generating) {
    generating_ = generating;
    generate_->setEnabled(!generating);
    busy_->setBusy(generating);
    retranslate();
}

void AIGenerationSection::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void AIGenerationSection::retranslate() {
    aboutYou_->setText(AppLocalizations::settingsAboutYou());
    helpPersonalise_->setText(AppLocalizations::settingsHelpPersonalise());
    context_->setPlaceholderText(AppLocalizations::settingsAboutYouPlaceholder());
    context_->setAccessibleName(AppLocalizations::settingsAboutYou());
    focusAreas_->setText(AppLocalizations::settingsFocusAreas());
    // The button's wording depends on generating_, which is why setGenerating calls retranslate.
    const QString action = generating_ ? AppLocalizations::settingsGenerating()
                                       : AppLocalizations::settingsGenerateNew();
    generate_->setText(action);
    generate_->setAccessibleName(action);
    description_->setText(AppLocalizations::settingsGenerateDescription());
}

} // namespace brevola
