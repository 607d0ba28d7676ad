#include "widgets/full_window_page.h"

#include <QApplication>
#include <QKeyEvent>

namespace brevola {

FullWindowPage::FullWindowPage(QWidget& host) : QWidget(&host), host_(host) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    host_.installEventFilter(this);
    hide();
}

void FullWindowPage::open() {
    previousFocus_ = QApplication::focusWidget();
    setGeometry(host_.rect());
    raise();
    show();
    setFocus(Qt::OtherFocusReason);
    focusNextChild();
}

bool FullWindowPage::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // Taking the key first keeps the window's shortcuts from acting on the page below.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier)) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QWidget::event(event);
}

bool FullWindowPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &host_ && event->type() == QEvent::Resize)
        setGeometry(host_.rect());
    return QWidget::eventFilter(watched, event);
}

void FullWindowPage::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (previousFocus_)
        previousFocus_->setFocus(Qt::OtherFocusReason);
}

} // namespace brevola
