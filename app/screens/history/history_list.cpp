#include "screens/history/history_list.h"

#include "l10n/strings.h"
#include "screens/history/history_dates.h"
#include "screens/history/history_tile.h"
#include "theme/style_roles.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brevola {

namespace {

constexpr char kHeaderProperty[] = "historyDayHeader";

} // namespace

HistoryList::HistoryList(TextOf textOf, QWidget* parent)
    : QWidget(parent), textOf_(std::move(textOf)), blocks_(new QVBoxLayout),
      loadMore_(new QPushButton(Strings::loadMore(), this)) {
    blocks_->setContentsMargins(0, 0, 0, 0);
    blocks_->setSpacing(8);
    // Outlined: a quiet action at the end of the list.
    loadMore_->setAutoDefault(false);
    markAsOutlined(*loadMore_);
    connect(loadMore_, &QPushButton::clicked, this, &HistoryList::loadMoreRequested);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addLayout(blocks_);
    layout->addWidget(loadMore_, 0, Qt::AlignHCenter);
    layout->addStretch(1);
}

void HistoryList::setEntries(const QList<DisplayHistoryEntry>& entries, const QDateTime& now) {
    clear();
    now_ = now;
    appendEntries(entries);
}

void HistoryList::appendEntries(const QList<DisplayHistoryEntry>& entries) {
    // The log comes newest first, so one day's entries arrive together and the days in
    // descending order; a page that starts in the middle of a day continues its block.
    for (const DisplayHistoryEntry& entry : entries) {
        const QString key = historyDayKey(entry.displayedAt);
        if (key != lastKey_) {
            auto* header = new QLabel(formatDateHeader(entry.displayedAt.date(), now_), this);
            header->setProperty(kHeaderProperty, true);
            setTextStyle(*header, TextStyle::TitleMedium);
            if (!lastKey_.isEmpty())
                blocks_->addSpacing(12);
            blocks_->addWidget(header);
            lastKey_ = key;
        }
        blocks_->addWidget(new HistoryTile(entry, textOf_(entry), this));
    }
}

void HistoryList::setMoreAvailable(bool more) {
    loadMore_->setVisible(more);
}

QStringList HistoryList::headers() const {
    QStringList texts;
    for (int i = 0; i < blocks_->count(); ++i)
        if (auto* label = qobject_cast<QLabel*>(blocks_->itemAt(i)->widget());
            label && label->property(kHeaderProperty).toBool())
            texts.append(label->text());
    return texts;
}

QList<HistoryTile*> HistoryList::tiles() const {
    QList<HistoryTile*> found;
    for (int i = 0; i < blocks_->count(); ++i)
        if (auto* tile = qobject_cast<HistoryTile*>(blocks_->itemAt(i)->widget()))
            found.append(tile);
    return found;
}

void HistoryList::clear() {
    while (QLayoutItem* item = blocks_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    lastKey_.clear();
}

} // namespace brevola
