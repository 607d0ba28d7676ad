#include "screens/main/sidebar.h"

#include "l10n/strings.h"
#include "screens/main/main_tabs.h"
#include "screens/main/nav_item.h"
#include "screens/main/pause_menu_button.h"
#include "screens/main/quick_pause_button.h"
#include "screens/main/status_indicator.h"
#include "theme/app_fonts.h"
#include "widgets/heading_label.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace brevola {

namespace {

constexpr int kPadding = 16;
constexpr int kTitlePixelSize = 20;

} // namespace

Sidebar::Sidebar(QWidget* parent)
    : QWidget(parent), status_(new StatusIndicator(this)),
      resumeButton_(new QuickPauseButton(this)), pauseButton_(new PauseMenuButton(this)) {
    setFixedWidth(kWidth);
    setAccessibleName(Strings::sidebarNavigation());

    auto* title = new HeadingLabel(Strings::appTitle(), this);
    AppFonts::load();
    title->setFont(AppFonts::lora(kTitlePixelSize, QFont::DemiBold));
    title->setAccessibleName(Strings::appTitle());
    title->setContentsMargins(4, 0, 0, 0);

    auto* layout = new QVBoxLayout(this);
    // The title sits on the same line as the title bar of the screen beside it.
    layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    layout->setSpacing(0);
    layout->addWidget(title);
    layout->addSpacing(12);
    layout->addWidget(status_, 0, Qt::AlignLeft);
    layout->addSpacing(28);

    for (int index = 0; index < static_cast<int>(kMainTabs.size()); ++index) {
        auto* item = new NavItem(kMainTabs[index].icon, kMainTabs[index].label(), this);
        connect(item, &QAbstractButton::clicked, this, [this, index] { emit tabChosen(index); });
        navItems_.append(item);
        if (index > 0)
            layout->addSpacing(4);
        layout->addWidget(item);
    }

    layout->addStretch(1);
    layout->addWidget(resumeButton_);
    layout->addWidget(pauseButton_);
    connect(resumeButton_, &QAbstractButton::clicked, this, &Sidebar::resumeRequested);
    connect(pauseButton_, &PauseMenuButton::pauseChosen, this, &Sidebar::pauseChosen);

    setSelectedTab(kDashboardTab);
    setPaused(false);
}

void Sidebar::setPaused(bool paused) {
    status_->setPaused(paused);
    resumeButton_->setVisible(paused);
    pauseButton_->setVisible(!paused);
}

void Sidebar::setSelectedTab(int index) {
    for (int i = 0; i < navItems_.size(); ++i)
        navItems_[i]->setSelected(i == index);
}

void Sidebar::paintEvent(QPaintEvent*) {
    // A hairline on the right edge sets the column apart from the content beside it.
    QPainter painter(this);
    painter.fillRect(QRect(width() - 1, 0, 1, height()), palette().color(QPalette::Mid));
}

} // namespace brevola
