/*
 * Defines the application's light and dark looks as sets of colours and turns them into a
 * QPalette, a style sheet, fonts for text styles and readable text shades. current() works out
 * which look is active from the application palette, so applyTo must have run for it to say light.
 * applyTo loads the bundled fonts, installs the style, then sets the palette before the style
 * sheet, as the sheet's colours come from the palette. textShade gives the tuned shade for the
 * accent, status and error colours and computes one for any other hue.
 */
#include "theme/app_theme.h"

#include "theme/app_fonts.h"
#include "theme/kept_fonts.h"
#include "theme/readable_shade.h"
#include "theme/status_colours.h"
#include "theme/theme_style.h"
#include "theme/theme_style_sheet.h"

#include <QApplication>

namespace brevola {

AppTheme::AppTheme(Brightness brightness, const ThemeColours& colours)
    : brightness_(brightness), colours_(colours) {}

AppTheme AppTheme::lightTheme() {
    return AppTheme(Brightness::Light, ThemeColours{
                                           .pageBackground = QColor(0xFB, 0xF8, 0xF4),
                                           .surface = QColor(0xF4, 0xEF, 0xE9),
                                           .field = QColor(0xEA, 0xE3, 0xD9),
                                           .mainText = QColor(0x24, 0x1F, 0x1B),
                                           .secondaryText = QColor(0x7A, 0x71, 0x68),
                                           .onAccent = QColor(0x3B, 0x1A, 0x0E),
                                           .onSurface = QColor(Qt::black),
                                           .accentText = QColor(0xAC, 0x3E, 0x18),
                                           .positiveText = QColor(0x36, 0x71, 0x49),
                                           .cautionText = QColor(0x8C, 0x5B, 0x1B),
                                           .errorText = QColor(0xC2, 0x11, 0x11),
                                       });
}

AppTheme AppTheme::darkTheme() {
    // The accent and status colours are used unchanged as text in the dark look; only the error
    // red gets a lighter shade.
    return AppTheme(Brightness::Dark, ThemeColours{
                                          .pageBackground = QColor(0x1B, 0x19, 0x17),
                                          .surface = QColor(0x23, 0x21, 0x20),
                                          .field = QColor(0x2E, 0x2B, 0x28),
                                          .mainText = QColor(0xF4, 0xEF, 0xE9),
                                          .secondaryText = QColor(0xA8, 0x9F, 0x95),
                                          .onAccent = QColor(Qt::black),
                                          .onSurface = QColor(Qt::white),
                                          .accentText = accent(),
                                          .positiveText = StatusColours::positive(),
                                          .cautionText = StatusColours::caution(),
                                          // The red itself reads at 4.3:1 on cards.
                                          .errorText = QColor(0xF4, 0x72, 0x72),
                                      });
}

AppTheme AppTheme::current() {
    // A widget's own palette may carry a style sheet's background; the application's is
    // the look's.
    const AppTheme light = lightTheme();
    // Equal to the light page background means light; any other colour, a system palette included,
    // counts as dark.
    return QApplication::palette().color(QPalette::Window) == light.colours().pageBackground
               ? light
               : darkTheme();
}

QColor AppTheme::accent() {
    return QColor(0xE8, 0x82, 0x5F);
}

QColor AppTheme::error() {
    return QColor(0xEF, 0x44, 0x44);
}

QColor AppTheme::textShade(const QColor& hue) const {
    // rgb() ignores alpha, so a translucent accent still maps to the tuned accent shade.
    const QRgb rgb = hue.rgb();
    if (rgb == accent().rgb())
        return colours_.accentText;
    if (rgb == StatusColours::positive().rgb())
        return colours_.positiveText;
    if (rgb == StatusColours::caution().rgb())
        return colours_.cautionText;
    if (rgb == error().rgb())
        return colours_.errorText;
    // Any other hue is shifted until it reaches a 4.5:1 contrast on all three backgrounds.
    return readableShade(hue, {colours_.pageBackground, colours_.surface, colours_.field}, 4.5);
}

QColor AppTheme::textOn(const QColor& fill) {
    // A shade of the fill that reads on the fill itself at 4.5:1; it does not depend on the look,
    // hence static.
    return readableShade(fill, {fill}, 4.5);
}

QFont AppTheme::font(TextStyle style) const {
    const TextStyleSpec& spec = textStyleSpec(style);
    // Only size and weight are set; the family is the application's default.
    QFont font;
    font.setPixelSize(spec.pixelSize);
    font.setWeight(spec.weight);
    return font;
}

QColor AppTheme::textColour(TextStyle style) const {
    return textStyleSpec(style).colour == TextColourRole::Main ? colours_.mainText
                                                               : colours_.secondaryText;
}

QPalette AppTheme::palette() const {
    // The constructor derives every role from these two colours; the lines below then override
    // most of them.
    QPalette palette(colours_.surface, colours_.pageBackground);
    palette.setColor(QPalette::Window, colours_.pageBackground);
    palette.setColor(QPalette::Base, colours_.pageBackground);
    palette.setColor(QPalette::AlternateBase, colours_.surface);
    palette.setColor(QPalette::Button, colours_.surface);
    palette.setColor(QPalette::ToolTipBase, colours_.surface);
    palette.setColor(QPalette::Mid, colours_.field);
    for (QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, colours_.mainText);
        // Disabled text in all four roles uses the secondary colour.
        palette.setColor(QPalette::Disabled, role, colours_.secondaryText);
    }
    palette.setColor(QPalette::PlaceholderText, colours_.secondaryText);
    palette.setColor(QPalette::BrightText, error());
    palette.setColor(QPalette::Highlight, accent());
    // onAccent is the text colour on the accent highlight.
    palette.setColor(QPalette::HighlightedText, colours_.onAccent);
    palette.setColor(QPalette::Link, colours_.accentText);
    palette.setColor(QPalette::LinkVisited, colours_.accentText);
    return palette;
}

QString AppTheme::styleSheet() const {
    return themeStyleSheet(*this);
}

void AppTheme::applyTo(QApplication& application) const {
    AppFonts::load();
    ThemeStyle::installOn(application);
    // Both steps re-polish every widget. The palette goes first, as the style sheet's
    // colours are worked out from it.
    const KeptFonts keptFonts(QApplication::allWidgets());
    QApplication::setPalette(palette());
    application.setStyleSheet(styleSheet());
}

} // namespace brevola
