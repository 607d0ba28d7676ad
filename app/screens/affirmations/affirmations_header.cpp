/*
 * Builds the bar above the list as two rows in a QStackedWidget, and showNormal and showSelection
 * switch between them. The normal row holds the title, "Generate", "Add" and an overflow menu
 * whose actions each emit menuChosen with their own entry. The selection row holds a close button,
 * a count label and a select-all button; showSelection rewrites the last two on each call. Button
 * clicks are passed straight on as the header's own signals.
 */
#include "screens/affirmations/affirmations_header.h"

#include "theme/app_fonts.h"
#include "theme/style_roles.h"
#include "widgets/heading_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

namespace brevola {

namespace {

// The glyph is the only visible text, so the name serves as both the tooltip and the accessible
// name. Strong focus lets Tab reach the button as well as clicks.
QToolButton* iconButton(const QString& glyph, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(glyph);
    button->setToolTip(name);
    button->setAccessibleName(name);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setCursor(Qt::PointingHandCursor);
    QFont font = button->font();
    font.setPixelSize(20);
    button->setFont(font);
    button->setFixedSize(40, 40);
    return button;
}

} // namespace

// The order of addWidget sets the stack indexes (0 for the normal row, 1 for the selection row)
// that showNormal and showSelection rely on. The fixed vertical policy keeps the header at its own
// height in the page.
AffirmationsHeader::AffirmationsHeader(QWidget* parent)
    : QWidget(parent), rows_(new QStackedWidget(this)), menu_(new QMenu(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rows_);
    rows_->addWidget(buildNormalRow());
    rows_->addWidget(buildSelectionRow());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QWidget* AffirmationsHeader::buildNormalRow() {
    auto* row = new QWidget(this);
    auto* title = new HeadingLabel(QStringLiteral("Affirmations"), row);
    title->setFont(AppFonts::lora(30, QFont::DemiBold));
    title->setAccessibleName(title->text());

    auto* generate = new QPushButton(QStringLiteral("✦  Generate"), row);
    // The accessible name leaves out the decorative glyph in the visible text.
    generate->setAccessibleName(QStringLiteral("Generate"));
    // The focus ring takes two pixels of the padding, so the text keeps its room.
    generate->setStyleSheet(QStringLiteral("QPushButton { padding: 10px 18px; }"
                                           "QPushButton:focus { padding: 8px 16px; }"));
    auto* add = new QPushButton(QStringLiteral("+  Add"), row);
    add->setAccessibleName(QStringLiteral("Add"));
    markAsOutlined(*add);
    for (QPushButton* button : {generate, add})
        button->setCursor(Qt::PointingHandCursor);

    // The entries in menu order. A separator goes before the library and before export, which
    // splits the menu into three groups.
    const std::pair<MenuEntry, QString> entries[] = {
        {MenuEntry::selectAll, QStringLiteral("☑  Select All")},
        {MenuEntry::library, QStringLiteral("▥  Browse Library")},
        {MenuEntry::bulkAdd, QStringLiteral("☰  Bulk Add")},
        {MenuEntry::importFile, QStringLiteral("↧  Import from File")},
        {MenuEntry::exportJson, QStringLiteral("↥  Export as JSON")},
        {MenuEntry::importJson, QStringLiteral("⤓  Import from JSON")},
    };
    for (const auto& [entry, text] : entries) {
        if (entry == MenuEntry::library || entry == MenuEntry::exportJson)
            menu_->addSeparator();
        QAction* action = menu_->addAction(text);
        // Each action carries its entry as an int in its data.
        action->setData(static_cast<int>(entry));
        // entry is captured by value, so each action emits its own entry.
        connect(action, &QAction::triggered, this, [this, entry] { emit menuChosen(entry); });
    }
    menuButton_ = iconButton(QStringLiteral("⋮"), QStringLiteral("More options"), row);
    menuButton_->setMenu(menu_);
    // InstantPopup opens the menu on press, and the style sheet hides the drop-down arrow.
    menuButton_->setPopupMode(QToolButton::InstantPopup);
    menuButton_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));

    connect(generate, &QPushButton::clicked, this, &AffirmationsHeader::generateClicked);
    connect(add, &QPushButton::clicked, this, &AffirmationsHeader::addClicked);

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(title, 1);
    layout->addWidget(generate);
    layout->addWidget(add);
    layout->addWidget(menuButton_);
    return row;
}

QWidget* AffirmationsHeader::buildSelectionRow() {
    auto* row = new QWidget(this);
    auto* close = iconButton(QStringLiteral("✕"), QStringLiteral("Cancel selection"), row);
    // The count label and select-all button are kept as members because showSelection rewrites
    // their text each time.
    selectedCount_ = new QLabel(row);
    QFont font = selectedCount_->font();
    font.setPixelSize(18);
    font.setWeight(QFont::DemiBold);
    selectedCount_->setFont(font);
    selectAll_ = new QPushButton(row);
    // Sets the button's flat property.
    selectAll_->setProperty("flat", true);
    selectAll_->setCursor(Qt::PointingHandCursor);
    connect(close, &QToolButton::clicked, this, &AffirmationsHeader::cancelSelectionClicked);
    connect(selectAll_, &QPushButton::clicked, this, &AffirmationsHeader::selectAllClicked);

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(close);
    layout->addWidget(selectedCount_, 1);
    layout->addWidget(selectAll_);
    return row;
}

void AffirmationsHeader::showNormal() {
    rows_->setCurrentIndex(0);
}

// The accessible names are reset along with the text so assistive technology reads the current
// count and label.
void AffirmationsHeader::showSelection(int selected, bool allDisplayedSelected) {
    selectedCount_->setText(QStringLiteral("%1 selected").arg(selected));
    selectedCount_->setAccessibleName(selectedCount_->text());
    selectAll_->setText(allDisplayedSelected ? QStringLiteral("Deselect All")
                                             : QStringLiteral("Select All"));
    selectAll_->setAccessibleName(selectAll_->text());
    rows_->setCurrentIndex(1);
}

} // namespace brevola
