/*
 * Shows one affirmation in a full-size overlay on a window. The static show chooses the
 * affirmation, builds the screen and fades it in. showCurrent pushes current_ into the text, the
 * plan label and the category pill. next draws another affirmation from the service. dismiss fades
 * the screen out, emits closed and closes it, and WA_DeleteOnClose then deletes it. A filter on
 * the window keeps the overlay at the window's size.
 */
#include "screens/moment/moment_screen.h"

#include "app_services.h"
#include "models/category_label.h"
#include "screens/moment/breath_cue.h"
#include "screens/moment/circle_button.h"
#include "screens/moment/moment_text.h"
#include "services/affirmation_service.h"
#include "services/settings_service.h"
#include "theme/app_fonts.h"
#include "theme/category_palette.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPropertyAnimation>
#include <QRadialGradient>
#include <QVBoxLayout>

namespace brevola {

namespace {

// The most extra draws next() makes while the pick repeats the affirmation on show; after that the
// repeat is kept.
constexpr int kMaxRedraws = 4;

// Averages each channel as the gradient's middle stop; the alpha is dropped, so the colour is
// opaque. For example, red (1,0,0) and blue (0,0,1) give (0.5,0,0.5).
QColor blend(const QColor& a, const QColor& b) {
    return QColor::fromRgbF((a.redF() + b.redF()) / 2, (a.greenF() + b.greenF()) / 2,
                            (a.blueF() + b.blueF()) / 2);
}

} // namespace

MomentScreen* MomentScreen::show(QWidget& window, AppServices& services,
                                 const std::optional<Affirmation>& affirmation) {
    // A given affirmation is used as it is; only when none is given is a random one drawn, and if
    // that also yields none, nothing is created.
    std::optional<Affirmation> shown = affirmation;
    if (!shown)
        shown = services.affirmations.getRandomAffirmation();
    if (!shown)
        return nullptr;
    auto* screen = new MomentScreen(window, services, *shown);
    // Qualified because the static show hides QWidget::show in this class.
    screen->QWidget::show();
    screen->raise();
    // Taking focus lets Escape and the step keys reach keyPressEvent straight away.
    screen->setFocus(Qt::OtherFocusReason);
    screen->fade(0.0, 1.0);
    return screen;
}

MomentScreen::MomentScreen(QWidget& window, AppServices& services, const Affirmation& affirmation)
    : QWidget(&window), services_(services), current_(affirmation), breath_(new BreathCue(this)),
      text_(new MomentText(this)), plan_(new QLabel(this)), pill_(new QLabel(this)),
      next_(
          new CircleButton(QStringLiteral("➜"), QStringLiteral("Next affirmation"), 64, 28, this)),
      close_(new CircleButton(QStringLiteral("✕"), QStringLiteral("Close"), 40, 20, this)) {
    setObjectName(QStringLiteral("MomentScreen"));
    setAccessibleName(QStringLiteral("Moment"));
    setFocusPolicy(Qt::StrongFocus);
    // Closing deletes the screen, so the pointer returned by show must not be kept after closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setGeometry(window.rect());
    // The overlay starts at the window's size, and the filter refits it on every later resize of
    // the window.
    window.installEventFilter(this);

    QFont planFont = AppFonts::lora(16);
    planFont.setItalic(true);
    plan_->setFont(planFont);
    plan_->setAlignment(Qt::AlignCenter);
    plan_->setWordWrap(true);
    plan_->setStyleSheet(
        QStringLiteral("color: rgba(255, 255, 255, 179); background: transparent;"));
    // Mouse presses pass through the labels to this screen, so a click on them dismisses the
    // screen like a click on the background.
    plan_->setAttribute(Qt::WA_TransparentForMouseEvents);
    pill_->setStyleSheet(QStringLiteral(
        "color: rgba(255, 255, 255, 242); background-color: rgba(255, 255, 255, 46);"
        " border-radius: 14px; padding: 5px 14px; font-size: 13px; font-weight: 500;"));
    pill_->setAttribute(Qt::WA_TransparentForMouseEvents);

    // close_ stays out of the layout; resizeEvent places it by hand.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(48, 40, 48, 40);
    column->setSpacing(0);
    // The stretches above and below centre the group vertically, and the text's stretch of 2 gives
    // it the spare height.
    column->addStretch(1);
    column->addWidget(breath_, 0, Qt::AlignHCenter);
    column->addSpacing(44);
    column->addWidget(text_, 2);
    column->addSpacing(20);
    column->addWidget(plan_);
    column->addSpacing(40);
    column->addWidget(next_, 0, Qt::AlignHCenter);
    column->addStretch(1);
    column->addWidget(pill_, 0, Qt::AlignHCenter);

    connect(next_, &CircleButton::clicked, this, &MomentScreen::next);
    connect(close_, &CircleButton::clicked, this, &MomentScreen::dismiss);
    showCurrent();
}

QString MomentScreen::pillText() const {
    return pill_->isHidden() ? QString() : pill_->text();
}

QString MomentScreen::planText() const {
    return plan_->isHidden() ? QString() : plan_->text();
}

void MomentScreen::showCurrent() {
    // The text is keyed by id, so MomentText cross-fades only when the id changes.
    text_->show(current_.id(), services_.settings.applyPerspective(current_.content()));
    const QString plan = current_.implementationIntention().value_or(QString());
    plan_->setText(plan);
    plan_->setVisible(!plan.isEmpty());
    const QString label = categoryLabel(current_.category());
    pill_->setText(label);
    pill_->setAccessibleName(label);
    pill_->setVisible(!label.isEmpty());
    // A repaint is needed because the background gradient depends on the category.
    update();
}

void MomentScreen::next() {
    AffirmationService& affirmations = services_.affirmations;
    // The current smart-schedule setting is handed over before each draw, so the random pick
    // follows it.
    affirmations.setSmartScheduleEnabled(services_.settings.settings().smartScheduleEnabled);
    const auto active = affirmations.activeAffirmations();
    if (active.isEmpty())
        return;
    // If the service returns none, the candidate is current_, and the loop treats it as a repeat.
    Affirmation candidate = affirmations.getRandomAffirmation().value_or(current_);
    for (int draw = 0; draw < kMaxRedraws; ++draw) {
        // The loop stops on a new id, or at once when fewer than two affirmations are active,
        // since a repeat cannot then be avoided.
        if (candidate.id() != current_.id() || active.size() < 2)
            break;
        if (auto again = affirmations.getRandomAffirmation())
            candidate = *again;
    }
    current_ = candidate;
    showCurrent();
}

void MomentScreen::dismiss() {
    // The flag keeps a second Escape or click during the fade-out from starting another fade or
    // emitting closed twice.
    if (closing_)
        return;
    closing_ = true;
    fade(1.0, 0.0);
}

void MomentScreen::fade(qreal from, qreal to) {
    // A fresh effect is made for each fade; setGraphicsEffect deletes any effect already
    // installed.
    auto* effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(from);
    setGraphicsEffect(effect);
    auto* animation = new QPropertyAnimation(effect, "opacity", this);
    animation->setDuration(kFadeMs);
    animation->setStartValue(from);
    animation->setEndValue(to);
    // A fade-in starts fast and settles, and a fade-out starts slowly and speeds up.
    animation->setEasingCurve(to > from ? QEasingCurve::OutCubic : QEasingCurve::InCubic);
    connect(animation, &QPropertyAnimation::finished, this, [this, to] {
        if (to > 0) {
            // Drawn without the effect once in, which keeps the text's shadow crisp.
            setGraphicsEffect(nullptr);
            return;
        }
        // closed is emitted while the screen still exists; close then schedules its deletion.
        emit closed();
        QWidget::close();
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

bool MomentScreen::eventFilter(QObject* watched, QEvent* event) {
    // The event is never consumed, so the window still handles its own resize.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void MomentScreen::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        dismiss();
        return;
    case Qt::Key_Right:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        next();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void MomentScreen::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        dismiss();
}

void MomentScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // For example, a width of 800 pixels gives text of 49.6 pixels.
    text_->setTextSize(MomentText::textSizeFor(width()));
    close_->move(width() - 16 - close_->width(), 16);
}

void MomentScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const CategoryStyle style = CategoryPalette::of(current_.category());
    QLinearGradient gradient(QPointF(0, 0), QPointF(width(), height()));
    gradient.setColorAt(0.0, style.gradientStart);
    gradient.setColorAt(0.5, blend(style.gradientStart, style.gradientEnd));
    gradient.setColorAt(1.0, style.gradientEnd);
    painter.fillRect(rect(), gradient);

    // For example, at 800×600 the glow is centred at (400, 75) with a radius of 660, and fades
    // from white at alpha 51 to transparent.
    const qreal radius = 1.1 * qMin(width(), height());
    QRadialGradient glow(QPointF(width() / 2.0, height() / 8.0), radius);
    glow.setColorAt(0.0, QColor(255, 255, 255, 51));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillRect(rect(), glow);
}

} // namespace brevola
