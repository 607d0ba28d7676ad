#pragma once

#include "models/enum_table.h"
#include "models/settings_enums.h"
#include "models/time_of_day.h"
#include "models/voice.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <type_traits>

// How one setting's value is written as text and read back, and the range a number is
// kept within: the codec and range columns of BREVOLA_APP_SETTINGS. Each codec names the
// type it stores (Value), reads a text (none when the text says nothing usable, so the
// row's fallback applies) and writes a value.
namespace brevola::SettingsCodec {

template <typename Number> struct Range {
    Number lowest;
    Number highest;
};
template <typename Number> constexpr Range<Number> within(Number lowest, Number highest) {
    return {lowest, highest};
}
struct AnyValue {};
inline constexpr AnyValue anyValue{};

template <typename T> std::optional<T> limit(const T& value, AnyValue) {
    return value;
}
// A file written by another build or by hand may hold any number; each is kept within the
// range where it means something, so no later arithmetic on it can overflow. A NaN or
// infinite size or volume is no usable setting at all.
template <typename Number> std::optional<Number> limit(Number value, Range<Number> range) {
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value))
            return std::nullopt;
    }
    return std::clamp(value, range.lowest, range.highest);
}

// "true" or "false"; any other text says nothing.
struct Flag {
    using Value = bool;
    static std::optional<bool> read(const QString& text);
    static QString write(bool value);
};

// A decimal integer; one beyond what an int holds is taken as the nearest int.
struct Whole {
    using Value = int;
    static std::optional<int> read(const QString& text);
    static QString write(int value);
};

// The shortest text that reads back the same number, always with a fractional part (32 is
// written 32.0). An integer text reads too.
struct Real {
    using Value = double;
    static std::optional<double> read(const QString& text);
    static QString write(double value);
};

// Hour and minute without leading zeros: 9:0, 18:30. Read back kept within the day.
struct HourMinute {
    using Value = TimeOfDay;
    static std::optional<TimeOfDay> read(const QString& text);
    static QString write(TimeOfDay value);
};

// Weekday numbers joined by ",": 1,2,3, and empty text for no day at all. A part that is
// no number reads as Monday.
struct DayList {
    using Value = QList<int>;
    static std::optional<QList<int>> read(const QString& text);
    static QString write(const QList<int>& value);
};

// The text as it is.
struct Text {
    using Value = QString;
    static std::optional<QString> read(const QString& text) { return text; }
    static QString write(const QString& value) { return value; }
};

// A local date-time in the one stored form, or empty text for none. A text that is no
// date-time reads as none.
struct PauseEnd {
    using Value = std::optional<QDateTime>;
    static std::optional<Value> read(const QString& text);
    static QString write(const Value& value);
};

// Goal identifiers joined by ","; parts are trimmed and empty ones dropped.
struct GoalList {
    using Value = QStringList;
    static std::optional<QStringList> read(const QString& text);
    static QString write(const QStringList& value);
};

// An enumeration stored as one of the texts of its table, compared exactly.
template <const auto& rows, auto text> struct TableText {
    using Value = std::remove_cvref_t<decltype(rows[0].value)>;
    static std::optional<Value> read(const QString& stored) {
        return detail::findByText(rows, text, stored);
    }
    static QString write(Value value) { return detail::textOf(rows, value, text); }
};

struct ThemeModeRow {
    ThemeMode value;
    const char* name;
};
inline constexpr std::array<ThemeModeRow, 2> kThemeModeRows{{
    {ThemeMode::light, "light"},
    {ThemeMode::dark, "dark"},
}};

using IntensityLabel = TableText<kIntensityRows, &IntensityRow::label>;
using PositionCode = TableText<kFlashPositionRows, &FlashPositionRow::code>;
using PerspectiveId = TableText<kPerspectiveRows, &PerspectiveRow::identifier>;
using MonitorModeId = TableText<kMonitorModeRows, &MonitorModeRow::identifier>;
using VoiceId = TableText<kTTSVoiceRows, &TTSVoiceRow::identifier>;
using ThemeName = TableText<kThemeModeRows, &ThemeModeRow::name>;

} // namespace brevola::SettingsCodec
