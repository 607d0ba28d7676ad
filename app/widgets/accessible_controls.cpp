#include "widgets/accessible_controls.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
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

// Qt's own button interface, except that every action ends in click(), what Space ends in
// (pressed, the new state, clicked): Qt's Toggle flips the state without the clicked signal
// the screens act on. Role and actions follow the button as it is now, since a button may
// be made checkable after Qt first asked about it.
class ClickingButtonAccessible final : public QAccessibleWidget {
public:
    explicit ClickingButtonAccessible(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QAccessible::Role role() const override {
        if (declaresSelected(button()) || !button().isCheckable())
            return QAccessible::Button;
        return qobject_cast<const QRadioButton*>(&button()) ? QAccessible::RadioButton
                                                            : QAccessible::CheckBox;
    }

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            text = withoutMnemonic(button().text());
        return text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button().isDown();
        if (const auto* push = qobject_cast<const QPushButton*>(&button()))
            state.defaultButton = push->isDefault();
        if (declaresSelected(button())) {
            state.selectable = true;
            state.selected = button().property(kAccessibleSelectedProperty).toBool();
        } else if (button().isCheckable()) {
            state.checkable = true;
            state.checked = button().isChecked();
        }
        return state;
    }

    QStringList actionNames() const override {
        const bool toggles = button().isCheckable() && !declaresSelected(button());
        return QStringList{toggles ? toggleAction() : pressAction()} +
               QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name == toggleAction() || name == pressAction()) {
            if (button().isEnabled())
                button().click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    QAbstractButton& button() const { return *static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* staticTextFactory(const QString&, QObject* object) {
    if (!object->isWidgetType() || !object->property(kStaticTextProperty).toBool())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
}

QAccessibleInterface* buttonFactory(const QString&, QObject* object) {
    auto* button = qobject_cast<QAbstractButton*>(object);
    if (button == nullptr)
        return nullptr;
    // Buttons that open menus keep Qt's interface, which offers the menu.
    if (qobject_cast<QToolButton*>(button) != nullptr)
        return nullptr;
    if (auto* push = qobject_cast<QPushButton*>(button); push && push->menu() != nullptr)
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
