#include "widgets/notice_bar.h"

#include "theme/app_theme.h"
#include "theme/status_colours.h"

#include <QAccessible>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace brevola {

namespace {

constexpr int kMargin = 16;
constexpr int kPaddingX = 20;
constexpr int kPaddingY = 12;
constexpr int kMinimumWidth = 240;
constexpr int kMaximumWidth = 560;
constexpr qreal kRadius = 8.0;
constexpr int kTextPixelSize = 14;

} // namespace

NoticeBar::NoticeBar(QWidget& host) : QWidget(&host), host_(host), label_(new QLabel(this)) {
    QFont font = label_->font();
    font.setPixelSize(kTextPixelSize);
    font.setWeight(QFont::Medium);
    label_->setFont(font);
    label_->setWordWrap(true);
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignCenter);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kPaddingX, kPaddingY, kPaddingX, kPaddingY);
    layout->addWidget(label_);

    hideTimer_.setSingleShot(true);
    connect(&hideTimer_, &QTimer::timeout, this, &NoticeBar::endShortNotice);
    host_.installEventFilter(this);
    hide();
}

void NoticeBar::showNotice(const QString& text, Kind kind, std::chrono::milliseconds duration) {
    present(text, kind);
    hideTimer_.start(duration);
}

void NoticeBar::setLastingNotice(const std::optional<QString>& text, Kind kind) {
    const bool lastingOnShow = !isHidden() && !hideTimer_.isActive();
    lastingText_ = text;
    lastingKind_ = kind;
    if (hideTimer_.isActive())
        return; // a short notice is on show; the lasting one follows it
    if (lastingText_)
        present(*lastingText_, lastingKind_);
    else if (lastingOnShow)
        hide();
}

void NoticeBar::endShortNotice() {
    if (lastingText_)
        present(*lastingText_, lastingKind_);
    else
        hide();
}

void NoticeBar::present(const QString& text, Kind kind) {
    kind_ = kind;
    label_->setText(text);
    QPalette colours = label_->palette();
    colours.setColor(QPalette::WindowText, AppTheme::textOn(background()));
    label_->setPalette(colours);
    setAccessibleName(text);

    placeOnHost();
    raise();
    show();
    update();

    QAccessibleEvent announcement(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&announcement);
}

QString NoticeBar::text() const {
    return label_->text();
}

QColor NoticeBar::background() const {
    switch (kind_) {
    case Kind::Success:
        return StatusColours::positive();
    case Kind::Warning:
        return StatusColours::caution();
    case Kind::Error:
        break;
    }
    return AppTheme::error();
}

void NoticeBar::placeOnHost() {
    const int available = host_.width() - 2 * kMargin;
    const int textWidth = label_->fontMetrics().horizontalAdvance(label_->text());
    const int width = std::min(
        {available, kMaximumWidth, std::max(kMinimumWidth, textWidth + 2 * kPaddingX + 2)});
    const int height = label_->heightForWidth(width - 2 * kPaddingX) + 2 * kPaddingY;
    setGeometry((host_.width() - width) / 2, host_.height() - kMargin - height, width, height);
}

bool NoticeBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &host_ && isVisible()) {
        if (event->type() == QEvent::Resize)
            placeOnHost();
        // A screen put on the host later must not cover the notice.
        else if (event->type() == QEvent::ChildAdded)
            raise();
    }
    return QWidget::eventFilter(watched, event);
}

void NoticeBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background());
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
}

} // namespace brevola
