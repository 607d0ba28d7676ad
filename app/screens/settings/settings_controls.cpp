#include "screens/settings/settings_controls.h"

#include "core/logging.h"
#include "widgets/toggle_switch.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QSlider>

#include <exception>

namespace brevola::settings_controls {

namespace {

constexpr int kSliderWidth = 200;

} // namespace

QComboBox* choiceBox(const QStringList& labels, const QString& accessibleName, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->addItems(labels);
    box->setAccessibleName(accessibleName);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

ToggleSwitch* onOffSwitch(const QString& accessibleName, QWidget* parent) {
    auto* toggle = new ToggleSwitch(parent);
    toggle->setAccessibleName(accessibleName);
    toggle->setFocusPolicy(Qt::StrongFocus);
    return toggle;
}

QSlider* rangeSlider(int minimum, int maximum, QWidget* parent) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(minimum, maximum);
    slider->setSingleStep(1);
    slider->setPageStep(10);
    slider->setFixedWidth(kSliderWidth);
    return slider;
}

void showValue(QSlider& slider, int value) {
    const QSignalBlocker blocker(slider);
    slider.setValue(value);
}

void change(const char* what, const std::function<void()>& apply) {
    try {
        apply();
    } catch (const std::exception& error) {
        qCWarning(lcUi).noquote() << "[SettingsScreen] Could not change" << what << ':'
                                  << error.what();
    }
}

} // namespace brevola::settings_controls
