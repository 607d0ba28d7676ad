#pragma once

#include <QStringList>

#include <functional>

class QComboBox;
class QSlider;
class QWidget;

namespace brevola {

class ToggleSwitch;

// The controls every settings section builds the same way.
namespace settings_controls {

// A drop-down of the labels in order; the user's choice arrives through activated(index),
// which showing a stored value never sends.
QComboBox* choiceBox(const QStringList& labels, const QString& accessibleName,
                     QWidget* parent = nullptr);
// An on/off switch named after its row; the user's change arrives through clicked(bool).
ToggleSwitch* onOffSwitch(const QString& accessibleName, QWidget* parent = nullptr);
// A slider 200 pixels wide over the range in single steps.
QSlider* rangeSlider(int minimum, int maximum, QWidget* parent = nullptr);

// Shows the stored value without reporting it as the user's change.
void showValue(QSlider& slider, int value);

// Runs a settings change. A failed write is logged, not shown: the settings service keeps
// the new value in memory, so the page stays as the user left it.
void change(const char* what, const std::function<void()>& apply);

} // namespace settings_controls

} // namespace brevola
