#include "widgets/today_hero_card.h"

#include "models/category_label.h"
#include "theme/app_fonts.h"
#include "theme/category_palette.h"
#include "theme/colour_alpha.h"

#include <QGraphicsDropShadowEffect>
#include <QLinearGradient>
#include <QPainter>
#include <QTextLayout>

namespace brevola {

namespace {

constexpr int kPadding = 24;
constexpr int kRadius = 20;
constexpr int kContentPixels = 30;
constexpr int kMaxLines = 3;
constexpr int kTopRow = 24;
constexpr int kBottomRow = 20;
constexpr int kGap = 14;

QFont pixelFont(int pixels, QFont::Weight weight) {
    QFont font;
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

int contentLineHeight() {
    return qRound(kContentPixels * 1.2);
}

} // namespace

TodayHeroCard::TodayHeroCard(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 10);
    setGraphicsEffect(shadow);
    connect(this, &QAbstractButton::clicked, this, &TodayHeroCard::tapped);
}

void TodayHeroCard::setAffirmation(const std::optional<Affirmation>& affirmation) {
    affirmation_ = affirmation;
    const QString content = affirmation ? affirmation->content() : QString();
    setAccessibleName(QStringLiteral("Today's affirmation: ") + content +
                      QStringLiteral(". Tap to open."));
    const CategoryStyle style =
        CategoryPalette::of(affirmation ? affirmation->category() : std::nullopt);
    static_cast<QGraphicsDropShadowEffect*>(graphicsEffect())
        ->setColor(withAlpha(style.gradientEnd, 0.28));
    updateGeometry();
    update();
}

QString TodayHeroCard::pillText() const {
    return affirmation_ ? categoryLabel(affirmation_->category()) : QString();
}

QStringList TodayHeroCard::contentLines(int width) const {
    if (!affirmation_)
        return {};
    const QFont font = AppFonts::lora(kContentPixels, QFont::Medium);
    const QString text = affirmation_->content();
    QStringList lines;
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == kMaxLines - 1) {
            lines.append(QFontMetrics(font).elidedText(text.mid(line.textStart()).simplified(),
                                                       Qt::ElideRight, width));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

int TodayHeroCard::heightForWidth(int width) const {
    const int lines = qMax(1, static_cast<int>(contentLines(width - 2 * kPadding).size()));
    return 2 * kPadding + kTopRow + kGap + lines * contentLineHeight() + kGap + kBottomRow;
}

QSize TodayHeroCard::sizeHint() const {
    return {400, heightForWidth(qMax(400, width()))};
}

void TodayHeroCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const CategoryStyle style =
        CategoryPalette::of(affirmation_ ? affirmation_->category() : std::nullopt);
    const QRectF card = QRectF(rect()).adjusted(0, 0, 0, -1);
    QLinearGradient gradient(card.topLeft(), card.bottomRight());
    gradient.setColorAt(0, style.gradientStart);
    gradient.setColorAt(1, style.gradientEnd);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(card, kRadius, kRadius);
    if (hasFocus()) {
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(card.adjusted(2, 2, -2, -2), kRadius - 2, kRadius - 2);
    }

    const QRect inner = rect().adjusted(kPadding, kPadding, -kPadding, -kPadding);
    QFont today = pixelFont(11, QFont::Bold);
    today.setLetterSpacing(QFont::AbsoluteSpacing, 2.5);
    painter.setFont(today);
    painter.setPen(withAlpha(Qt::white, 0.85));
    painter.drawText(QRect(inner.left(), inner.top(), inner.width(), kTopRow),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TODAY"));

    const QString pill = pillText();
    if (!pill.isEmpty()) {
        const QFont pillFont = pixelFont(12, QFont::DemiBold);
        const int width = QFontMetrics(pillFont).horizontalAdvance(pill) + 20;
        const QRectF pillRect(inner.right() + 1 - width, inner.top(), width, kTopRow);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withAlpha(Qt::white, 0.22));
        painter.drawRoundedRect(pillRect, kTopRow / 2.0, kTopRow / 2.0);
        painter.setFont(pillFont);
        painter.setPen(Qt::white);
        painter.drawText(pillRect, Qt::AlignCenter, pill);
    }

    painter.setFont(AppFonts::lora(kContentPixels, QFont::Medium));
    painter.setPen(Qt::white);
    int y = inner.top() + kTopRow + kGap;
    for (const QString& line : contentLines(inner.width())) {
        painter.drawText(QRect(inner.left(), y, inner.width(), contentLineHeight()),
                         Qt::AlignLeft | Qt::AlignVCenter, line);
        y += contentLineHeight();
    }

    painter.setFont(pixelFont(13, QFont::Normal));
    painter.setPen(withAlpha(Qt::white, 0.9));
    painter.drawText(
        QRect(inner.left(), inner.bottom() + 1 - kBottomRow, inner.width(), kBottomRow),
        Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("❧  Take a moment"));
}

} // namespace brevola
