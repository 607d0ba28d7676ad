/*
 * Declares the settings enumerations and, for most of them, a constexpr table tying each value to
 * its texts and numbers. Each enum's accessors read its table through the detail helpers of
 * enum_table.h. rowOf serves numeric fields, textOf serves a text field as a QString, and
 * findByText maps a stored text back to a value or none. The accessors are overloads named after
 * their field, so the argument's type picks the table. AffirmationStatus and ThemeMode have no
 * table here.
 */
#pragma once

#include "models/enum_table.h"

#include <array>
#include <optional>

// The enumerations of the settings record. Each table lists its values in the order the
// screens show them; the texts marked "persisted" are what the settings table stores.
namespace brevola {

// How often flashes come.
enum class Intensity { minimal, low, medium, high, intense };

// Pairs an Intensity with a base number of minutes and its screen texts. baseMinutes lies within
// the range its description gives, for example 45 for 30-60 and 10 for 5-15.
struct IntensityRow {
    Intensity value;
    int baseMinutes;
    // The label is also the stored text, so changing how it reads on screen changes what is
    // written and what intensityFromLabel accepts.
    const char* label; // persisted
    const char* description;
};

// Five rows for the five enumerators; an added enumerator needs its own row and a larger array
// size.
inline constexpr std::array<IntensityRow, 5> kIntensityRows{{
    {Intensity::minimal, 45, "Minimal", "Every 30-60 min"},
    {Intensity::low, 22, "Low", "Every 15-30 min"},
    {Intensity::medium, 10, "Medium", "Every 5-15 min"},
    {Intensity::high, 3, "High", "Every 2-5 min"},
    {Intensity::intense, 1, "Intense", "Every 1-2 min"},
}};

// Example: baseMinutes(Intensity::medium) gives 10.
inline int baseMinutes(Intensity value) {
    return detail::rowOf(kIntensityRows, value).baseMinutes;
}
// This is one of several label overloads; each enum has its own, and the argument's type picks the
// table.
inline QString label(Intensity value) {
    return detail::textOf(kIntensityRows, value, &IntensityRow::label);
}
inline QString description(Intensity value) {
    return detail::textOf(kIntensityRows, value, &IntensityRow::description);
}
// Exact comparison: the lower-case "medium" is no label.
inline std::optional<Intensity> intensityFromLabel(const QString& text) {
    // Only the label column is matched, so "High" gives Intensity::high, while an unknown text
    // gives std::nullopt rather than a default.
    return detail::findByText(kIntensityRows, &IntensityRow::label, text);
}

// The duration choices of the settings screen; any other duration stays valid.
enum class FlashDurationPreset { rapid, glimpse, brief, visible, extended };

// No field is marked persisted, and nothing here maps a text back to a preset.
struct FlashDurationPresetRow {
    FlashDurationPreset value;
    int milliseconds;
    const char* label;
    const char* description;
};

// Durations rise from 25 ms to 1500 ms in screen order.
inline constexpr std::array<FlashDurationPresetRow, 5> kFlashDurationPresetRows{{
    {FlashDurationPreset::rapid, 25, "Rapid", "Rapid cognitive priming"},
    {FlashDurationPreset::glimpse, 150, "Glimpse", "Barely visible"},
    {FlashDurationPreset::brief, 400, "Brief", "Quickly readable"},
    {FlashDurationPreset::visible, 750, "Visible", "Comfortably readable"},
    {FlashDurationPreset::extended, 1500, "Extended", "Full focus"},
}};

// Example: milliseconds(FlashDurationPreset::brief) gives 400.
inline int milliseconds(FlashDurationPreset value) {
    return detail::rowOf(kFlashDurationPresetRows, value).milliseconds;
}
inline QString label(FlashDurationPreset value) {
    return detail::textOf(kFlashDurationPresetRows, value, &FlashDurationPresetRow::label);
}
inline QString description(FlashDurationPreset value) {
    return detail::textOf(kFlashDurationPresetRows, value, &FlashDurationPresetRow::description);
}

// Where a flash is shown.
enum class FlashPosition {
    topLeft,
    topCenter,
    topRight,
    middleLeft,
    middleCenter,
    middleRight,
    bottomLeft,
    bottomCenter,
    bottomRight,
    random,
};

struct FlashPositionRow {
    FlashPosition value;
    // The short code is what is stored, not the label: the middle position stores "MC" while its
    // label reads "Center".
    const char* code; // persisted
    const char* label;
};

// Nine grid positions row by row, top to bottom and left to right, followed by random.
inline constexpr std::array<FlashPositionRow, 10> kFlashPositionRows{{
    {FlashPosition::topLeft, "TL", "Top Left"},
    {FlashPosition::topCenter, "TC", "Top Center"},
    {FlashPosition::topRight, "TR", "Top Right"},
    {FlashPosition::middleLeft, "ML", "Middle Left"},
    {FlashPosition::middleCenter, "MC", "Center"},
    {FlashPosition::middleRight, "MR", "Middle Right"},
    {FlashPosition::bottomLeft, "BL", "Bottom Left"},
    {FlashPosition::bottomCenter, "BC", "Bottom Center"},
    {FlashPosition::bottomRight, "BR", "Bottom Right"},
    {FlashPosition::random, "RND", "Random"},
}};

inline QString code(FlashPosition value) {
    return detail::textOf(kFlashPositionRows, value, &FlashPositionRow::code);
}
inline QString label(FlashPosition value) {
    return detail::textOf(kFlashPositionRows, value, &FlashPositionRow::label);
}
// Only codes are matched, so "TL" gives topLeft, but "Top Left" gives none.
inline std::optional<FlashPosition> flashPositionFromCode(const QString& text) {
    return detail::findByText(kFlashPositionRows, &FlashPositionRow::code, text);
}

// Grammatical person of the flashed text.
enum class Perspective { firstPerson, secondPerson };

struct PerspectiveRow {
    Perspective value;
    // The identifier is the stored text. The example gives the screens a sample sentence in that
    // person.
    const char* identifier; // persisted
    const char* label;
    const char* example;
};

inline constexpr std::array<PerspectiveRow, 2> kPerspectiveRows{{
    {Perspective::firstPerson, "first_person", "First Person", "I am confident in my decisions"},
    {Perspective::secondPerson, "second_person", "Second Person",
     "You are confident in your decisions"},
}};

inline QString identifier(Perspective value) {
    return detail::textOf(kPerspectiveRows, value, &PerspectiveRow::identifier);
}
inline QString label(Perspective value) {
    return detail::textOf(kPerspectiveRows, value, &PerspectiveRow::label);
}
inline QString example(Perspective value) {
    return detail::textOf(kPerspectiveRows, value, &PerspectiveRow::example);
}
// Example: "second_person" gives Perspective::secondPerson, while "Second Person" gives none.
inline std::optional<Perspective> perspectiveFromId(const QString& text) {
    return detail::findByText(kPerspectiveRows, &PerspectiveRow::identifier, text);
}

// Which displays show flashes. The bridge client names the mode to the host in its own words.
enum class MonitorMode { primary, all, specific };

struct MonitorModeRow {
    MonitorMode value;
    // The stored identifiers are lower-case words matching the enumerator names.
    const char* identifier; // persisted
    const char* label;
    const char* description;
};

inline constexpr std::array<MonitorModeRow, 3> kMonitorModeRows{{
    {MonitorMode::primary, "primary", "Primary Display", "Show on main monitor only"},
    {MonitorMode::all, "all", "All Displays", "Show on all connected monitors"},
    {MonitorMode::specific, "specific", "Specific Display", "Show on a specific monitor"},
}};

inline QString identifier(MonitorMode value) {
    return detail::textOf(kMonitorModeRows, value, &MonitorModeRow::identifier);
}
inline QString label(MonitorMode value) {
    return detail::textOf(kMonitorModeRows, value, &MonitorModeRow::label);
}
inline QString description(MonitorMode value) {
    return detail::textOf(kMonitorModeRows, value, &MonitorModeRow::description);
}
// The identifier must match exactly: "Primary" gives none.
inline std::optional<MonitorMode> monitorModeFromId(const QString& text) {
    return detail::findByText(kMonitorModeRows, &MonitorModeRow::identifier, text);
}

// The scheduler's state as the status banner shows it. Not persisted.
enum class AffirmationStatus {
    active,
    pausedIndefinitely,
    pausedWithTimer,
    outsideActiveHours,
    inactiveWeekday,
    screenRecording,
};

// Theme of the main window, persisted as "light" or "dark".
enum class ThemeMode { light, dark };

} // namespace brevola
