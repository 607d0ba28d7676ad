#include "widgets/heading_label.h"

#include <QAccessibleWidget>

namespace brevola {

namespace {

class HeadingAccessible final : public QAccessibleWidget {
public:
    explicit HeadingAccessible(HeadingLabel* label)
        : QAccessibleWidget(label, QAccessible::Heading) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* headingFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(HeadingLabel::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new HeadingAccessible(static_cast<HeadingLabel*>(object));
    return nullptr;
}

} // namespace

HeadingLabel::HeadingLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    static const bool installed = [] {
        QAccessible::installFactory(headingFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace brevola
