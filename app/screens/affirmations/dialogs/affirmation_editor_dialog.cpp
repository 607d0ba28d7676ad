/*
 * Builds the add or edit dialog: a fixed-width body with the text field, an optional if-then plan
 * and an optional goal image, inside a scroll area, with Cancel and Save or Add buttons. The
 * current image path lives in imagePath_, which pickImage, the remove button, showImage and save
 * all read or change. Each change to it goes through showImage, which swaps the image buttons and
 * resizes the dialog. save checks the fields, writes through the affirmation service and closes
 * the dialog; a new affirmation is also flashed as an overlay preview with a success notice.
 */
#include "screens/affirmations/dialogs/affirmation_editor_dialog.h"

#include "app_services.h"
#include "core/logging.h"
#include "core/unawaited_task.h"
#include "screens/affirmations/affirmation_info_button.h"
#include "screens/affirmations/dialogs/goal_image.h"
#include "screens/affirmations/dialogs/image_preview.h"
#include "services/affirmation_service.h"
#include "services/overlay_service.h"
#include "theme/style_roles.h"
#include "widgets/dialog_parts.h"
#include "widgets/length_counter.h"
#include "widgets/notice_bar.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace brevola {

namespace {

// Prefix for this dialog's log lines and the label of the unawaited preview task.
const QString kTag = QStringLiteral("[AffirmationDialog]");
constexpr int kContentWidth = 400;
// How long the "Affirmation added" notice stays up.
constexpr std::chrono::milliseconds kAddedNotice{2000};

// The height comes from the font's line spacing plus 28 px: with 17 px lines, 3 lines give 51 + 28
// = 79 px.
QPlainTextEdit* textField(const QString& hint, int lines, QWidget* parent) {
    auto* field = new QPlainTextEdit(parent);
    field->setPlaceholderText(hint);
    field->setAccessibleName(hint);
    // Tab moves to the next field instead of typing a tab into the text.
    field->setTabChangesFocus(true);
    const int lineHeight = field->fontMetrics().lineSpacing();
    field->setFixedHeight(lines * lineHeight + 28);
    return field;
}

// Returns a layout for the caller to add; the label and info button are parented to parent.
QHBoxLayout* labelWithInfo(const QString& text, const ResearchNote& note, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(label);
    row->addWidget(buildAffirmationInfoButton(note, parent));
    row->addStretch(1);
    return row;
}

// A blank plan is stored as no plan rather than as an empty string.
std::optional<QString> nonEmpty(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

AffirmationEditorDialog::AffirmationEditorDialog(AppServices& services, NoticeBar& notices,
                                                 const std::optional<Affirmation>& editing,
                                                 QWidget* parent)
    : QDialog(parent), services_(services), notices_(notices), editing_(editing) {
    // The title is set first because dialogHeading reads windowTitle() below.
    setWindowTitle(isEditing() ? QStringLiteral("Edit Affirmation")
                               : QStringLiteral("Add Affirmation"));
    // Created without a parent; scroll_->setWidget takes it over.
    body_ = new QWidget;
    body_->setFixedWidth(kContentWidth);
    content_ = textField(isEditing() ? QStringLiteral("Affirmation text...")
                                     : QStringLiteral("Enter your affirmation..."),
                         3, body_);
    plan_ = textField(QStringLiteral("When [situation], I will [behaviour]"), 2, body_);
    preview_ = new ImagePreview(body_);
    addImage_ = new QPushButton(QStringLiteral("⊕  Add Image"), body_);
    addImage_->setAccessibleName(QStringLiteral("Add Image"));
    markAsOutlined(*addImage_);
    removeImage_ = new QPushButton(QStringLiteral("✕  Remove Image"), body_);
    removeImage_->setAccessibleName(QStringLiteral("Remove Image"));
    removeImage_->setProperty("flat", true);
    removeImage_->setStyleSheet(QStringLiteral("QPushButton { color: #EF4444; }"));

    auto* fields = new QVBoxLayout(body_);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(10);
    fields->addWidget(content_);
    // Placed directly under its field; the same limit applies to the plan counter.
    contentCounter_ = new LengthCounter(*content_, Affirmation::kMaxLength,
                                        LengthCounter::Counts::wholeText, body_);
    fields->addWidget(contentCounter_);
    fields->addLayout(labelWithInfo(QStringLiteral("If-Then Plan (optional)"),
                                    implementationIntentionsNote(), body_));
    // This explanatory line appears only in edit mode.
    if (isEditing()) {
        auto* line = new QLabel(
            QStringLiteral("The most effective self-regulation strategy in psychology"), body_);
        QFont small = line->font();
        small.setPixelSize(11);
        line->setFont(small);
        line->setForegroundRole(QPalette::PlaceholderText);
        fields->addWidget(line);
    }
    fields->addWidget(plan_);
    planCounter_ =
        new LengthCounter(*plan_, Affirmation::kMaxLength, LengthCounter::Counts::wholeText, body_);
    fields->addWidget(planCounter_);
    fields->addLayout(
        labelWithInfo(QStringLiteral("Goal Image (optional)"), visionBoardImagesNote(), body_));
    fields->addWidget(preview_, 0, Qt::AlignLeft);
    fields->addWidget(removeImage_, 0, Qt::AlignLeft);
    fields->addWidget(addImage_, 0, Qt::AlignLeft);

    scroll_ = new QScrollArea(this);
    scroll_->setWidget(body_);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    // The body has a fixed width, so only vertical scrolling is allowed.
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setMinimumWidth(kContentWidth + 16);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(secondaryButton(QStringLiteral("Cancel")), QDialogButtonBox::RejectRole);
    save_ = buttons->addButton(isEditing() ? QStringLiteral("Save") : QStringLiteral("Add"),
                               QDialogButtonBox::AcceptRole);
    save_->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(save_, &QPushButton::clicked, this, &AffirmationEditorDialog::save);
    connect(addImage_, &QPushButton::clicked, this, &AffirmationEditorDialog::pickImage);
    connect(removeImage_, &QPushButton::clicked, this, [this] {
        // Only the path: the copied file goes when the affirmation is deleted.
        imagePath_.reset();
        showImage();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);
    layout->addWidget(dialogHeading(windowTitle(), this));
    layout->addWidget(scroll_, 1);
    layout->addWidget(buttons);

    // imagePath_ is a separate copy, so picking or removing an image leaves editing_ untouched
    // until save.
    if (editing_) {
        content_->setPlainText(editing_->content());
        plan_->setPlainText(editing_->implementationIntention().value_or(QString()));
        imagePath_ = editing_->imagePath();
    }
    // Runs in both modes, so the buttons and the size match the starting image state.
    showImage();
    content_->setFocus();
}

void AffirmationEditorDialog::showImage() {
    // An empty path counts as no image here, the same rule save applies.
    const bool hasImage = imagePath_ && !imagePath_->isEmpty();
    if (hasImage)
        preview_->showImage(*imagePath_);
    preview_->setVisible(hasImage);
    removeImage_->setVisible(hasImage);
    addImage_->setVisible(!hasImage);
    fitToContent();
}

void AffirmationEditorDialog::fitToContent() {
    // The dialog grows with the image preview as far as the screen allows; beyond that the
    // fields scroll.
    const int limit = screen()->availableGeometry().height() * 3 / 4;
    // With 1000 px of available screen height the limit is 750: a body wanting 900 px gets 750 and
    // scrolls, one wanting 500 gets 500.
    scroll_->setMinimumHeight(qMin(body_->sizeHint().height(), limit));
    // Recomputes the dialog size after the new minimum, so it also shrinks when the image is
    // removed.
    adjustSize();
}

void AffirmationEditorDialog::pickImage() {
    const QString operation =
        isEditing() ? QStringLiteral("Add Image (edit)") : QStringLiteral("Add Image (create)");
    // If pickGoalImage returns no path, the current image and preview stay as they were.
    if (const auto copy = pickGoalImage(this, notices_, operation)) {
        imagePath_ = copy;
        showImage();
    }
}

void AffirmationEditorDialog::save() {
    // Trimming makes whitespace-only text count as empty.
    const QString content = content_->toPlainText().trimmed();
    const bool hasImage = imagePath_ && !imagePath_->isEmpty();
    // Nothing is saved and no notice is shown; the dialog just stays open.
    if (content.isEmpty() && !hasImage)
        return;
    // The red counter says why the dialog stays open.
    if (contentCounter_->refuse() || planCounter_->refuse())
        return;
    const std::optional<QString> plan = nonEmpty(plan_->toPlainText().trimmed());
    // An empty path is saved as no image.
    const std::optional<QString> image = hasImage ? imagePath_ : std::nullopt;
    try {
        // copyWith keeps the edited affirmation's other fields; a new affirmation is always marked
        // custom.
        if (editing_) {
            services_.affirmations.updateAffirmation(editing_->copyWith(
                {.content = content, .implementationIntention = plan, .imagePath = image}));
        } else {
            services_.affirmations.addAffirmation(
                content, {.imagePath = image, .implementationIntention = plan, .isCustom = true});
        }
    } catch (const std::exception& error) {
        // The dialog stays open, so nothing typed is lost.
        qCWarning(lcUi).noquote() << kTag << "Could not save the affirmation:" << error.what();
        notices_.showNotice(QStringLiteral("The affirmation could not be saved. Please try again."),
                            NoticeBar::Kind::Error);
        return;
    }
    // The dialog closes only after a successful write; edits end here with no preview or notice.
    accept();
    if (editing_)
        return;
    // The preview is not awaited, so the notice appears at once; runUnawaited gets the log
    // category, tag and label for its own reporting.
    runUnawaited(services_.overlay.showPreview(content, image), lcUi(), kTag,
                 QStringLiteral("Preview flash"));
    notices_.showNotice(QStringLiteral("Affirmation added. Showing a preview now."),
                        NoticeBar::Kind::Success, kAddedNotice);
}

} // namespace brevola
