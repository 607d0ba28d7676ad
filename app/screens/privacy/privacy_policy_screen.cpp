#include "screens/privacy/privacy_policy_screen.h"

#include "data/privacy_policy.h"
#include "l10n/strings.h"
#include "theme/app_theme.h"
#include "widgets/icon_button.h"
#include "widgets/line_icon_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace brevola {

namespace {

constexpr int kMargin = 32;
constexpr int kSectionSpacing = 24;

// The page keeps these colours in both themes.
const char kStyleSheet[] = R"(
#privacyPage, #privacyContent, #privacyScroll { background-color: #1B1917; }
QLabel { color: #A89F95; background: transparent; }
QLabel[policyTitle="true"] { color: #F4EFE9; }
#closingCard { background-color: #232120; border-radius: 12px; }
QScrollBar:vertical { background: transparent; width: 10px; margin: 0; }
QScrollBar::handle:vertical { background-color: #2E2B28; border-radius: 3px; margin: 2px; min-height: 32px; }
QScrollBar::handle:vertical:hover { background-color: #A89F95; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
)";
const QColor kTitleColour(0xF4, 0xEF, 0xE9);
const QColor kBackground(0x1B, 0x19, 0x17);
const QColor kBodyColour(0xA8, 0x9F, 0x95);

// What the page's own drawing (focus rings, hover shades) reads, so it ignores the theme.
QPalette fixedPalette(QPalette palette) {
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
        palette.setColor(role, kBackground);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, kTitleColour);
    palette.setColor(QPalette::PlaceholderText, kBodyColour);
    palette.setColor(QPalette::Mid, QColor(0x2E, 0x2B, 0x28));
    palette.setColor(QPalette::Highlight, AppTheme::accent());
    return palette;
}

QLabel* textLabel(const QString& text, int pixelSize, QFont::Weight weight, bool title,
                  QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    label->setFont(font);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setProperty("policyTitle", title);
    return label;
}

// Paragraphs and "- " list lines kept as written, 1.6 lines apart.
QLabel* bodyLabel(const QString& body, QWidget* parent) {
    QLabel* label = textLabel(QString(), 14, QFont::Normal, false, parent);
    label->setTextFormat(Qt::RichText);
    label->setText(
        QStringLiteral("<div style=\"line-height: 160%;\">%1</div>")
            .arg(body.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))));
    label->setAccessibleName(body);
    return label;
}

QWidget* topBar(PrivacyPolicyScreen& page) {
    auto* bar = new QWidget(&page);
    auto* back = new IconButton(LineIcon::ArrowBack, Strings::back(), 20, bar);
    back->setObjectName(QStringLiteral("backButton"));
    back->setIconColour(kTitleColour);
    QObject::connect(back, &QAbstractButton::clicked, &page, &QWidget::close);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);
    layout->addWidget(back);
    layout->addWidget(textLabel(Strings::privacyPolicyTitle(), 20, QFont::DemiBold, true, bar), 1);
    return bar;
}

QWidget* closingCard(const QString& note, QWidget* parent) {
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("closingCard"));
    auto* layout = new QHBoxLayout(card);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(16);
    layout->addWidget(new LineIconLabel(LineIcon::Shield, 32, AppTheme::accent(), card), 0,
                      Qt::AlignTop);
    layout->addWidget(textLabel(note, 14, QFont::Normal, false, card), 1);
    return card;
}

QWidget* policyContent(QWidget* parent) {
    const PrivacyPolicy& policy = privacyPolicy();
    auto* content = new QWidget(parent);
    content->setObjectName(QStringLiteral("privacyContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kMargin, kMargin / 2, kMargin, kMargin);
    column->setSpacing(8);
    column->addWidget(textLabel(policy.title, 24, QFont::Bold, true, content));
    column->addWidget(textLabel(policy.lastUpdated, 14, QFont::Normal, false, content));
    for (const PolicySection& section : policy.sections) {
        column->addSpacing(kSectionSpacing - 8);
        column->addWidget(textLabel(section.heading, 18, QFont::DemiBold, true, content));
        column->addWidget(bodyLabel(section.body, content));
    }
    column->addSpacing(kSectionSpacing);
    column->addWidget(closingCard(policy.closingNote, content));
    column->addStretch(1);
    return content;
}

} // namespace

PrivacyPolicyScreen::PrivacyPolicyScreen(QWidget& host) : FullWindowPage(host) {
    setObjectName(QStringLiteral("privacyPage"));
    setAttribute(Qt::WA_StyledBackground);
    setAccessibleName(Strings::privacyPolicyTitle());
    setPalette(fixedPalette(palette()));
    setStyleSheet(QString::fromLatin1(kStyleSheet));

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("privacyScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(policyContent(scroll));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(topBar(*this));
    layout->addWidget(scroll, 1);
}

} // namespace brevola
