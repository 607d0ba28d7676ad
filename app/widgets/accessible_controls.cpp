#include "widgets/accessible_controls.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QRadioButton>
#include <QWidget>

namespace brevola {

namespace {

// The label without its mnemonic marks: "&Save" reads "Save", "R&&D" reads "R&D".
QString withoutMnemonic(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        plain.append(text.at(i));
    }
    return plain;
}

// Marks a widget that exposeAsText has made static text.
constexpr char kStaticTextProperty[] = "brevolaStaticText";

bool declaresSelected(const QObject& object) {
    return object.property(kAccessibleSelectedProperty).isValid();
}

class ClickingButtonAccessible final : public QAccessibleWidget {
public:
    explicit ClickingButtonAccessible(QAbstractButton* button)
        : QAccessibleWidget(button, roleOf(*button)) {}

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            text = withoutMnemonic(button().text());
        return text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button().isDown();
        if (declaresSelected(button())) {
            state.selectable = true;
            state.selected = button().property(kAccessibleSelectedProperty).toBool();
        } else {
            state.checkable = true;
            state.checked = button().isChecked();
        }
        return state;
    }

    QStringList actionNames() const override {
        QStringList names{declaresSelected(button()) ? pressAction() : toggleAction()};
        names += QAccessibleWidget::actionNames();
        return names;
    }

    void doAction(const QString& name) override {
        if (name == toggleAction() || name == pressAction()) {
            // click() is what Space ends in: pressed, the new state, clicked.
            if (button().isEnabled())
                button().click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    static QAccessible::Role roleOf(const QAbstractButton& button) {
        if (declaresSelected(button))
            return QAccessible::Button;
        return qobject_cast<const QRadioButton*>(&button) ? QAccessible::RadioButton
                                                          : QAccessible::CheckBox;
    }

    QAbstractButton& button() const { return *static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* staticTextFactory(const QString&, QObject* object) {
    if (!object->isWidgetType() || !object->property(kStaticTextProperty).toBool())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
}

QAccessibleInterface* buttonFactory(const QString&, QObject* object) {
    auto* button = qobject_cast<QAbstractButton*>(object);
    if (button == nullptr || !(button->isCheckable() || declaresSelected(*button)))
        return nullptr;
    return new ClickingButtonAccessible(button);
}

} // namespace

void exposeAsText(QWidget& widget) {
    widget.setProperty(kStaticTextProperty, true);
}

void installAccessibleControls() {
    static const bool installed = [] {
        QAccessible::installFactory(buttonFactory);
        QAccessible::installFactory(staticTextFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace brevola
