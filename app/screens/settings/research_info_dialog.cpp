#include "screens/settings/research_info_dialog.h"
#include "build_settings.h"

#include "l10n/strings.h"
#include "theme/app_theme.h"
#include "theme/style_roles.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace brevola {

namespace {

constexpr int kPadding = 24;
constexpr int kWidth = 460;
constexpr int kMaximumHeight = 560;

QLabel* wrappedLabel(const QString& text, TextStyle style, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    setTextStyle(*label, style);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

ResearchInfoDialog::ResearchInfoDialog(const ResearchNote& note, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(note.title);
    setModal(true);
    setFixedWidth(kWidth);
    setMaximumHeight(kMaximumHeight);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(wrappedLabel(note.title, TextStyle::TitleLarge, content));

    QLabel* body = wrappedLabel(QString(), TextStyle::BodyLarge, content);
    // One and a half lines apart, which a plain label cannot set.
    body->setTextFormat(Qt::RichText);
    body->setText(QStringLiteral("<div style=\"line-height: 150%;\">%1</div>")
                      .arg(note.body.toHtmlEscaped()));
    body->setAccessibleName(note.body);
    column->addWidget(body);

    if (!note.references.isEmpty()) {
        auto* rule = new QFrame(content);
        markAsDivider(*rule);
        column->addWidget(rule);
        column->addWidget(
            wrappedLabel(Strings::referencesHeading(), TextStyle::BodyMedium, content));
        for (const QString& reference : note.references)
            column->addWidget(
                wrappedLabel(QStringLiteral("- ") + reference, TextStyle::BodySmall, content));
    }

    if (note.anchor) {
        auto* link = new QPushButton(Strings::viewFullResearch(), content);
        link->setObjectName(QStringLiteral("researchLink"));
        link->setFlat(true);
        link->setAutoDefault(false);
        link->setCursor(Qt::PointingHandCursor);
        connect(link, &QPushButton::clicked, this,
                [anchor = *note.anchor] { QDesktopServices::openUrl(researchUrl(anchor)); });
        column->addWidget(link, 0, Qt::AlignLeft);
    }

    auto* scroll = new QScrollArea(this);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* close = new QPushButton(Strings::gotIt(), this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    layout->setSpacing(16);
    layout->addWidget(scroll, 1);
    layout->addWidget(close, 0, Qt::AlignRight);
    close->setFocus();
}

QUrl ResearchInfoDialog::researchUrl(const QString& anchor) {
    QUrl url(QStringLiteral(BREVOLA_RESEARCH_URL "/research"));
    url.setFragment(anchor);
    return url;
}

} // namespace brevola
