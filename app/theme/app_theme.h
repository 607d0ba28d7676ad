#pragma once

#include "theme/type_scale.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QApplication;

namespace brevola {

// The colour roles of one look.
struct ThemeColours {
    QColor pageBackground;
    QColor surface;
    // Text fields, inactive tracks and dividers.
    QColor field;
    QColor mainText;
    QColor secondaryText;
    QColor onAccent;
    QColor onSurface;
    // Texts drawn in the accent, green, amber and red hues: shades of them that stand out
    // from the look's page, surface, field and tinted backgrounds (4.5:1 at least). Fills and
    // icons keep the hues themselves.
    QColor accentText;
    QColor positiveText;
    QColor cautionText;
    QColor errorText;

    friend bool operator==(const ThemeColours&, const ThemeColours&) = default;
};

// One of the main window's two looks: colours, type scale, and the palette and style sheet
// that carry them to Qt Widgets. Values are built on demand and cheap to copy.
class AppTheme {
public:
    enum class Brightness { Light, Dark };

    static AppTheme lightTheme();
    static AppTheme darkTheme();
    // The look installed on the application; the dark one until a look is installed.
    static AppTheme current();

    // Shared by both looks.
    static QColor accent();
    static QColor error();

    Brightness brightness() const { return brightness_; }
    const ThemeColours& colours() const { return colours_; }

    // The shade in which this look draws text of a hue: the text shades for the accent,
    // green, amber and red; any other colour as it is where it reads at 4.5:1 on the page,
    // cards and fields, else a darker (lighter) shade of its hue that does.
    QColor textShade(const QColor& hue) const;
    // Text on a fill of this colour in either look: a shade of the fill's own hue that reads
    // at 4.5:1 on it (white reads at 3.8:1 on the red, 2.6:1 on the green).
    static QColor textOn(const QColor& fill);

    // The system face at the style's size and weight.
    QFont font(TextStyle style) const;
    QColor textColour(TextStyle style) const;

    // Window: page; Base: page (item views); AlternateBase and Button: surface;
    // Mid: field; Text and WindowText: main text; PlaceholderText: secondary text;
    // Highlight: accent; HighlightedText: text on the accent; Link: accent text.
    QPalette palette() const;
    QString styleSheet() const;

    // Installs the look on the whole application; every existing widget takes it at once.
    void applyTo(QApplication& application) const;

    friend bool operator==(const AppTheme&, const AppTheme&) = default;

private:
    AppTheme(Brightness brightness, const ThemeColours& colours);

    Brightness brightness_;
    ThemeColours colours_;
};

} // namespace brevola
