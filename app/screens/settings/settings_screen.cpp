#include "screens/settings/settings_screen.h"

#include "l10n/app_localizations.h"
#include "screens/generation/ai_generation_section.h"
#include "screens/settings/about_section.h"
#include "screens/settings/behaviour_section.h"
#include "screens/settings/display_section.h"
#include "screens/settings/language_section.h"
#include "screens/settings/monitor_section.h"
#include "screens/settings/schedule_section.h"
#include "screens/settings/settings_card.h"
#include "screens/settings/tts_section.h"
#include "widgets/heading_label.h"
#include "widgets/notice_bar.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace brevola {

namespace {

constexpr int kSpacing = 32;
constexpr int kHeadingPixelSize = 28;

} // namespace

SettingsScreen::SettingsScreen(AppServices& services, QWidget* parent)
    : QWidget(parent), services_(services), scroll_(new QScrollArea(this)) {
    setAccessibleName(AppLocalizations::navSettings());
    scroll_->setFrameShape(QFrame::NoFrame);
    // The page scrolls to whatever control has the focus; it is no stop of its own.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
    buildPage();
}

QWidget* SettingsScreen::buildGenerationCard(QWidget* page) {
    auto* card = new SettingsCard(AppLocalizations::settingsAIAffirmations(), page);
    auto* section = new AIGenerationSection(services_, card);
    // Unsaved context and focus areas survive a rebuild of the page.
    if (generation_ != nullptr)
        section->restore(generation_->draft());
    generation_ = section;
    connect(section, &AIGenerationSection::generated, this, [this](int count) {
        if (auto* notices = window()->findChild<NoticeBar*>())
            notices->showNotice(AppLocalizations::settingsGenerateSuccess(count),
                                NoticeBar::Kind::Success);
    });
    card->addRow(section);
    return card;
}

void SettingsScreen::buildPage() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(kSpacing, kSpacing, kSpacing, kSpacing);
    column->setSpacing(kSpacing);

    auto* heading = new HeadingLabel(AppLocalizations::navSettings(), page);
    QFont font = heading->font();
    font.setPixelSize(kHeadingPixelSize);
    font.setBold(true);
    heading->setFont(font);
    column->addWidget(heading);

    column->addWidget(buildGenerationCard(page));
    column->addWidget(new DisplaySection(services_, page));
    column->addWidget(new MonitorSection(services_, page));
    column->addWidget(new TTSSection(services_, page));
    column->addWidget(new ScheduleSection(services_, page));
    column->addWidget(new BehaviourSection(services_, page));
    column->addWidget(new LanguageSection(services_, page));
    auto* about = new AboutSection(page);
    connect(about, &AboutSection::privacyPolicyRequested, this,
            &SettingsScreen::privacyPolicyRequested);
    column->addWidget(about);
    column->addStretch(1);

    const int scrolled = scroll_->verticalScrollBar()->value();
    // The old page goes with its cards; hidden first, so the Display card saves a name still
    // being typed.
    if (QWidget* old = scroll_->takeWidget()) {
        old->hide();
        delete old;
    }
    scroll_->setWidget(page);
    restoreScroll(scrolled);
}

void SettingsScreen::restoreScroll(int value) {
    scroll_->verticalScrollBar()->setValue(value);
    // A page that is not laid out yet has no height to scroll; it has one after the
    // pending layout requests.
    QTimer::singleShot(0, this, [this, value] {
        if (QWidget* page = scroll_->widget())
            page->layout()->activate();
        scroll_->verticalScrollBar()->setValue(value);
    });
}

void SettingsScreen::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange || rebuildPending_)
        return;
    // Later, not now: the language drop-down that caused the change is still at work.
    rebuildPending_ = true;
    QTimer::singleShot(0, this, [this] {
        rebuildPending_ = false;
        buildPage();
    });
}

} // namespace brevola
