#pragma once

#include "models/affirmation.h"

#include <QDialog>

#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace brevola {

class ImagePreview;
class LengthCounter;
class NoticeBar;
struct AppServices;

// "Add Affirmation" without an affirmation, "Edit Affirmation" with one: the text, an
// optional if-then plan and an optional goal image. An empty text with an image is a valid
// affirmation; empty text without one leaves the dialog open, and so does a text or plan
// longer than Affirmation::kMaxLength (its counter turns red).
class AffirmationEditorDialog : public QDialog {
    Q_OBJECT

public:
    AffirmationEditorDialog(AppServices& services, NoticeBar& notices,
                            const std::optional<Affirmation>& editing, QWidget* parent);

    QPlainTextEdit& contentField() const { return *content_; }
    QPlainTextEdit& planField() const { return *plan_; }
    QPushButton& addImageButton() const { return *addImage_; }
    QPushButton& removeImageButton() const { return *removeImage_; }
    QPushButton& saveButton() const { return *save_; }
    ImagePreview& imagePreview() const { return *preview_; }
    const std::optional<QString>& imagePath() const { return imagePath_; }

    void save();

private:
    void pickImage();
    void showImage();
    void fitToContent();
    bool isEditing() const { return editing_.has_value(); }

    AppServices& services_;
    NoticeBar& notices_;
    std::optional<Affirmation> editing_;
    std::optional<QString> imagePath_;
    QWidget* body_;
    QScrollArea* scroll_;
    QPlainTextEdit* content_;
    QPlainTextEdit* plan_;
    LengthCounter* contentCounter_;
    LengthCounter* planCounter_;
    ImagePreview* preview_;
    QPushButton* addImage_;
    QPushButton* removeImage_;
    QPushButton* save_;
};

} // namespace brevola
