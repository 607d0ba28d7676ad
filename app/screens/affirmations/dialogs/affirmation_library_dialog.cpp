#include "screens/affirmations/dialogs/affirmation_library_dialog.h"

#include "core/logging.h"
#include "data/builtin_affirmations.h"
#include "models/goal_category.h"
#include "services/affirmation_service.h"
#include "theme/app_theme.h"
#include "widgets/notice_bar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace brevola {

namespace {

constexpr std::chrono::milliseconds kAddedNotice{1000};

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<CategorySentences> catalogueEntry(const QString& key) {
    for (const CategorySentences& entry : libraryCatalogue())
        if (toQString(entry.category) == key)
            return entry;
    return std::nullopt;
}

} // namespace

AffirmationLibraryDialog::AffirmationLibraryDialog(AffirmationService& affirmations,
                                                   NoticeBar& notices, QWidget* parent)
    : QDialog(parent), affirmations_(affirmations), notices_(notices),
      pages_(new QStackedWidget(this)) {
    setWindowTitle(QStringLiteral("Affirmation Library"));

    auto* title = new QLabel(
        QStringLiteral("<span style=\"color:%1\">▥</span>&nbsp;&nbsp;Affirmation Library")
            .arg(AppTheme::accent().name()),
        this);
    QFont titleFont = title->font();
    titleFont.setPixelSize(20);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    title->setAccessibleName(QStringLiteral("Affirmation Library"));

    auto* categoryPage = new QWidget;
    categoryTitle_ = new QLabel(categoryPage);
    QFont categoryFont = categoryTitle_->font();
    categoryFont.setWeight(QFont::DemiBold);
    categoryFont.setPixelSize(16);
    categoryTitle_->setFont(categoryFont);
    auto* rowsHolder = new QWidget;
    rows_ = new QVBoxLayout(rowsHolder);
    rows_->setContentsMargins(0, 0, 8, 0);
    auto* rowsScroll = new QScrollArea(categoryPage);
    rowsScroll->setWidget(rowsHolder);
    rowsScroll->setWidgetResizable(true);
    rowsScroll->setFrameShape(QFrame::NoFrame);
    auto* categoryLayout = new QVBoxLayout(categoryPage);
    categoryLayout->setContentsMargins(0, 0, 0, 0);
    categoryLayout->addWidget(categoryTitle_);
    categoryLayout->addWidget(rowsScroll, 1);

    pages_->addWidget(buildGrid());
    pages_->addWidget(categoryPage);
    pages_->setFixedSize(500, 400);

    back_ = new QPushButton(QStringLiteral("Back"), this);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    addAll_ = new QPushButton(QStringLiteral("Add All"), this);
    for (QPushButton* button : {back_, close})
        button->setProperty("flat", true);
    connect(back_, &QPushButton::clicked, this, [this] { chooseCategory(std::nullopt); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(addAll_, &QPushButton::clicked, this, &AffirmationLibraryDialog::addAll);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addStretch(1);
    buttons->addWidget(close);
    buttons->addWidget(addAll_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(14);
    layout->addWidget(title);
    layout->addWidget(pages_);
    layout->addLayout(buttons);
    chooseCategory(std::nullopt);
}

QString AffirmationLibraryDialog::categoryName(std::string_view key) {
    const QString id = toQString(key);
    if (const auto goal = goalCategoryFromId(id))
        return label(*goal);
    return id;
}

QWidget* AffirmationLibraryDialog::buildGrid() {
    auto* grid = new QWidget;
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    // Two columns of cards 2.5 times as wide as high.
    constexpr int kCardWidth = (500 - 12) / 2;
    constexpr int kCardHeight = static_cast<int>(kCardWidth / 2.5);
    int index = 0;
    for (const CategorySentences& entry : libraryCatalogue()) {
        const QString key = toQString(entry.category);
        const QString name = categoryName(entry.category);
        const QString count = QStringLiteral("%1 affirmations").arg(entry.sentences.size());
        auto* card = new QPushButton(grid);
        card->setFixedSize(kCardWidth, kCardHeight);
        card->setAccessibleName(name + QStringLiteral(", ") + count);
        card->setCursor(Qt::PointingHandCursor);
        card->setStyleSheet(QStringLiteral(
            "QPushButton { background-color: palette(alternate-base); color: palette(text);"
            " border: 1px solid palette(mid); border-radius: 12px; text-align: left; padding: "
            "12px; }"
            "QPushButton:focus, QPushButton:hover { border-color: #E8825F; }"));
        const QFontMetrics metrics(card->font());
        card->setText(metrics.elidedText(name, Qt::ElideRight, kCardWidth - 28) + u'\n' + count);
        connect(card, &QPushButton::clicked, this, [this, key] { chooseCategory(key); });
        layout->addWidget(card, index / 2, index % 2);
        cards_.append(card);
        ++index;
    }
    layout->setRowStretch(layout->rowCount(), 1);

    auto* scroll = new QScrollArea;
    scroll->setWidget(grid);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return scroll;
}

void AffirmationLibraryDialog::chooseCategory(const std::optional<QString>& category) {
    chosen_ = category;
    back_->setVisible(chosen_.has_value());
    addAll_->setVisible(chosen_.has_value());
    if (!chosen_) {
        pages_->setCurrentIndex(0);
        return;
    }
    fillCategory();
    pages_->setCurrentIndex(1);
}

void AffirmationLibraryDialog::fillCategory() {
    // The add buttons go with their rows.
    addButtons_.clear();
    while (QLayoutItem* item = rows_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    categoryTitle_->setText(categoryName(chosen_->toStdString()));
    for (const QString& text : chosenTexts()) {
        auto* row = new QWidget;
        auto* label = new QLabel(text, row);
        label->setWordWrap(true);
        auto* addButton = new QPushButton(QStringLiteral("⊕"), row);
        addButton->setToolTip(QStringLiteral("Add this affirmation"));
        addButton->setAccessibleName(QStringLiteral("Add this affirmation: ") + text);
        addButton->setProperty("flat", true);
        addButton->setStyleSheet(
            QStringLiteral("QPushButton { font-size: 20px; padding: 4px 8px; }"));
        connect(addButton, &QPushButton::clicked, this, [this, text] { add(text); });
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 4, 0, 4);
        layout->addWidget(label, 1);
        layout->addWidget(addButton);
        rows_->addWidget(row);
        addButtons_.append(addButton);
    }
    rows_->addStretch(1);
}

QStringList AffirmationLibraryDialog::chosenTexts() const {
    QStringList texts;
    if (const auto entry = chosen_ ? catalogueEntry(*chosen_) : std::nullopt)
        for (const std::string_view sentence : entry->sentences)
            texts.append(toQString(sentence));
    return texts;
}

void AffirmationLibraryDialog::add(const QString& text) {
    try {
        affirmations_.addAffirmation(text, {.category = chosen_, .isCustom = false});
    } catch (const std::exception& error) {
        qCWarning(lcUi).noquote() << "[AffirmationLibraryDialog] Could not add:" << error.what();
        notices_.showNotice(QStringLiteral("The affirmation could not be saved. Please try again."),
                            NoticeBar::Kind::Error);
        return;
    }
    notices_.showNotice(QStringLiteral("Affirmation added"), NoticeBar::Kind::Success,
                        kAddedNotice);
}

void AffirmationLibraryDialog::addAll() {
    const QStringList texts = chosenTexts();
    if (texts.isEmpty())
        return;
    try {
        affirmations_.addAffirmations(texts, chosen_, false);
    } catch (const std::exception& error) {
        qCWarning(lcUi).noquote() << "[AffirmationLibraryDialog] Could not add:" << error.what();
        notices_.showNotice(
            QStringLiteral("The affirmations could not be saved. Please try again."),
            NoticeBar::Kind::Error);
        return;
    }
    notices_.showNotice(QStringLiteral("Added %1 affirmations from %2")
                            .arg(texts.size())
                            .arg(categoryName(chosen_->toStdString())),
                        NoticeBar::Kind::Success);
    accept();
}

} // namespace brevola
