#include "theme/app_theme.h"

#include "theme/app_fonts.h"
#include "theme/kept_fonts.h"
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
                                           .onAccent = QColor(Qt::white),
                                           .onSurface = QColor(Qt::black),
                                       });
}

AppTheme AppTheme::darkTheme() {
    return AppTheme(Brightness::Dark, ThemeColours{
                                          .pageBackground = QColor(0x1B, 0x19, 0x17),
                                          .surface = QColor(0x23, 0x21, 0x20),
                                          .field = QColor(0x2E, 0x2B, 0x28),
                                          .mainText = QColor(0xF4, 0xEF, 0xE9),
                                          .secondaryText = QColor(0xA8, 0x9F, 0x95),
                                          .onAccent = QColor(Qt::black),
                                          .onSurface = QColor(Qt::white),
                                      });
}

QColor AppTheme::accent() {
    return QColor(0xE8, 0x82, 0x5F);
}

QColor AppTheme::error() {
    return QColor(0xEF, 0x44, 0x44);
}

QFont AppTheme::font(TextStyle style) const {
    const TextStyleSpec& spec = textStyleSpec(style);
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
        palette.setColor(QPalette::Disabled, role, colours_.secondaryText);
    }
    palette.setColor(QPalette::PlaceholderText, colours_.secondaryText);
    palette.setColor(QPalette::BrightText, error());
    palette.setColor(QPalette::Highlight, accent());
    palette.setColor(QPalette::HighlightedText, colours_.onAccent);
    palette.setColor(QPalette::Link, accent());
    palette.setColor(QPalette::LinkVisited, accent());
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
