#include "screens/onboarding/welcome_step.h"

#include "l10n/app_localizations.h"
#include "screens/onboarding/onboarding_labels.h"
#include "theme/app_theme.h"
#include "theme/colour_alpha.h"
#include "widgets/line_icon.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace brevola {

namespace {

constexpr int kIconSize = 64;
constexpr qreal kIconRadius = 16.0;

// The application icon, with its corners rounded.
QPixmap roundedAppIcon(qreal devicePixelRatio) {
    const QSize size = QSize(kIconSize, kIconSize) * devicePixelRatio;
    QPixmap icon(size);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), kIconRadius * devicePixelRatio,
                        kIconRadius * devicePixelRatio);
    painter.setClipPath(clip);
    painter.drawPixmap(QRect(QPoint(0, 0), size),
                       QPixmap(QStringLiteral(":/icons/app_icon_1024.png")));
    painter.end();
    icon.setDevicePixelRatio(devicePixelRatio);
    return icon;
}

// The card colour of the look in effect, edged in the accent colour.
class QuoteCard : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(withAlpha(AppTheme::accent(), 0.3), 1.0));
        painter.setBrush(palette().color(QPalette::Button));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }
};

} // namespace

WelcomeStep::WelcomeStep(QWidget* parent)
    : QWidget(parent), title_(centredLabel(QString(), 28, QFont::Bold, this)),
      description_(centredLabel(QString(), 16, QFont::Normal, this)),
      tryItNow_(new QPushButton(QStringLiteral("Try It Now"), this)) {
    auto* icon = new QLabel(this);
    icon->setPixmap(roundedAppIcon(devicePixelRatioF()));
    icon->setAlignment(Qt::AlignCenter);
    icon->setAccessibleName(QStringLiteral("Brevola"));

    auto* quoteCard = new QuoteCard(this);
    quote_ = centredLabel(QString(), 15, QFont::Normal, quoteCard);
    QFont quoteFont = quote_->font();
    quoteFont.setItalic(true);
    quote_->setFont(quoteFont);
    auto* quoteLayout = new QVBoxLayout(quoteCard);
    quoteLayout->setContentsMargins(20, 16, 20, 16);
    quoteLayout->addWidget(quote_);

    tryItNow_->setIcon(lineIconImage(LineIcon::Flash, AppTheme::accent(), 18));
    tryItNow_->setAccessibleName(QStringLiteral("Try It Now"));
    tryItNow_->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; color: %1; border: 1px solid %1; }"
                       "QPushButton:hover { background: %2; }")
            .arg(AppTheme::accent().name(),
                 withAlpha(AppTheme::accent(), 0.08).name(QColor::HexArgb)));
    connect(tryItNow_, &QPushButton::clicked, this, &WelcomeStep::tryItNowRequested);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addStretch(1);
    layout->addWidget(icon);
    layout->addSpacing(8);
    layout->addWidget(title_);
    layout->addWidget(description_);
    layout->addSpacing(8);
    layout->addWidget(quoteCard);
    layout->addSpacing(8);
    layout->addWidget(tryItNow_, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    retranslate();
}

void WelcomeStep::retranslate() {
    title_->setText(AppLocalizations::onboardingWelcome());
    setLineSpacedText(*description_, AppLocalizations::onboardingDescription());
    quote_->setText(AppLocalizations::onboardingQuote());
}

} // namespace brevola
