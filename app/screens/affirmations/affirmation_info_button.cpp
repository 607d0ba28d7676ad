/*
 * Builds the info button shown for a research note and the dialog it opens. The dialog holds the
 * note's title, body and any references, a link that opens the research page at the note's anchor
 * through the desktop, and a button that closes it. Each click makes a new window-modal dialog
 * that deletes itself when closed.
 */
#include "screens/affirmations/affirmation_info_button.h"
#include "build_settings.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace brevola {

namespace {

constexpr int kWidth = 480;

} // namespace

// Without an anchor the page opens at its top; with one, the anchor becomes the URL fragment.
QUrl researchUrl(const std::optional<QString>& anchor) {
    // The base address is fixed at build time, with "/research" appended.
    QUrl url(QStringLiteral(BREVOLA_RESEARCH_URL "/research"));
    if (anchor)
        url.setFragment(*anchor);
    return url;
}

ResearchNoteDialog::ResearchNoteDialog(const ResearchNote& note, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(note.title);

    auto* title = new QLabel(note.title, this);
    QFont titleFont = title->font();
    titleFont.setPixelSize(16);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);

    auto* body = new QLabel(note.body, this);
    body->setWordWrap(true);
    // The body can be selected and copied, but not edited.
    body->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);
    layout->addWidget(title);
    layout->addWidget(body);

    // The divider and the reference list appear only when the note has references.
    if (!note.references.isEmpty()) {
        auto* divider = new QFrame(this);
        divider->setFrameShape(QFrame::HLine);
        divider->setStyleSheet(QStringLiteral("color: palette(mid);"));
        layout->addWidget(divider);
        QStringList lines{QStringLiteral("References:")};
        for (const QString& reference : note.references)
            lines.append(QStringLiteral("- ") + reference);
        auto* references = new QLabel(lines.join(u'\n'), this);
        references->setWordWrap(true);
        QFont small = references->font();
        small.setPixelSize(12);
        references->setFont(small);
        // Drawn in the placeholder text colour, so the references read as secondary to the body.
        references->setForegroundRole(QPalette::PlaceholderText);
        references->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                            Qt::TextSelectableByKeyboard);
        layout->addWidget(references);
    }

    auto* link = new QPushButton(QStringLiteral("View full research →"), this);
    link->setProperty("flat", true);
    link->setAccessibleName(QStringLiteral("View full research"));
    link->setCursor(Qt::PointingHandCursor);
    connect(link, &QPushButton::clicked, this,
            [anchor = note.anchor] { QDesktopServices::openUrl(researchUrl(anchor)); });

    auto* gotIt = new QPushButton(QStringLiteral("Got it"), this);
    // Default, so Enter closes the dialog.
    gotIt->setDefault(true);
    connect(gotIt, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(link);
    buttons->addStretch(1);
    buttons->addWidget(gotIt);
    layout->addLayout(buttons);

    // A window holding wrapped labels would ask for the height of their narrowest form; this
    // one takes the height its text needs at its width.
    setFixedWidth(kWidth);
    // heightForWidth asks the layout, whose wrapped labels report the height they need at 480
    // pixels.
    setFixedHeight(heightForWidth(kWidth));
}

QToolButton* buildAffirmationInfoButton(const ResearchNote& note, QWidget* parent) {
    auto* button = new QToolButton(parent);
    const QString tip = QStringLiteral("Why %1?").arg(note.title);
    button->setText(QStringLiteral("ⓘ"));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    // The note is captured by copy, so every click builds its dialog from the note as it was when
    // the button was made.
    QObject::connect(button, &QToolButton::clicked, button, [note, button] {
        // Parented to the button's window rather than to the button itself.
        auto* dialog = new ResearchNoteDialog(note, button->window());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // open() shows the dialog window-modal and returns at once, unlike exec().
        dialog->open();
    });
    return button;
}

} // namespace brevola
