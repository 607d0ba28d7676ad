#include "theme/theme_style_sheet.h"

#include "theme/app_theme.h"
#include "theme/style_roles.h"

#include <QColor>
#include <QList>
#include <QPair>

namespace brevola {

namespace {

// %name% placeholders stand for the theme's colours, and %look% for its brightness in the
// names of images drawn for each look.
constexpr char kTemplate[] = R"(
QToolTip {
    background-color: %surface%; color: %text%;
    border: 1px solid %field%; border-radius: 6px; padding: 6px 8px;
}

QWidget[page="true"] { background-color: %page%; }

/* The padding counts as a frame, for which a label would indent its text further. */
QLabel[titleBar="true"] {
    background-color: %page%; color: %text%; padding: 16px 24px; qproperty-indent: 0;
}

QFrame[card="true"] { background-color: %surface%; border: none; border-radius: 12px; }
QFrame[divider="true"] {
    background-color: %field%; border: none; min-height: 1px; max-height: 1px;
}

QPushButton {
    background-color: %accent%; color: %onAccent%; border: none; border-radius: 8px;
    padding: 12px 24px; font-weight: 500;
}
QPushButton:hover { background-color: %accentHover%; }
QPushButton:pressed { background-color: %accentPressed%; }
QPushButton:disabled { background-color: %field%; color: %secondary%; }
/* Every control the keyboard reaches shows it: a ring, the padding giving way to it. */
QPushButton:focus { border: 2px solid %text%; padding: 10px 22px; }
QPushButton[flat="true"] {
    background-color: transparent; color: %accentText%; padding: 8px 12px;
}
QPushButton[flat="true"]:hover { background-color: %accentSoft%; }
QPushButton[flat="true"]:pressed { background-color: %accentHalo%; }
QPushButton[flat="true"]:disabled { background-color: transparent; color: %secondary%; }
QPushButton[flat="true"]:focus { border: 2px solid %accentText%; padding: 6px 10px; }
QPushButton[outlined="true"] {
    background-color: transparent; color: %accentText%; border: 1px solid %accent%;
    padding: 9px 18px;
}
QPushButton[outlined="true"]:hover { background-color: %accentSoft%; }
QPushButton[outlined="true"]:pressed { background-color: %accentHalo%; }
QPushButton[outlined="true"]:disabled {
    background-color: transparent; color: %secondary%; border-color: %field%;
}
QPushButton[outlined="true"]:focus { border: 2px solid %accentText%; padding: 8px 17px; }

QLineEdit, QTextEdit, QPlainTextEdit {
    background-color: %field%; border: none; border-radius: 8px; padding: 12px 16px;
    selection-background-color: %accent%; selection-color: %onAccent%;
}
QComboBox, QAbstractSpinBox {
    background-color: %field%; color: %text%; border: none; border-radius: 8px;
    padding: 12px 16px; selection-background-color: %accent%; selection-color: %onAccent%;
}
QComboBox:focus, QAbstractSpinBox:focus { border: 2px solid %accentText%; padding: 10px 14px; }
QComboBox::drop-down, QAbstractSpinBox::up-button, QAbstractSpinBox::down-button {
    width: 32px; border: none; background: transparent;
}
QComboBox::down-arrow, QAbstractSpinBox::down-arrow {
    image: url(:/icons/chevron_down_%look%.png); width: 10px; height: 6px;
}
QAbstractSpinBox::up-arrow { image: url(:/icons/chevron_up_%look%.png); width: 10px; height: 6px; }
QComboBox QAbstractItemView {
    background-color: %surface%; color: %text%; border: 1px solid %field%; outline: none;
    selection-background-color: %field%; selection-color: %text%; padding: 4px;
}

QMenu {
    background-color: %surface%; color: %text%; border: 1px solid %field%; padding: 6px;
}
QMenu::item { padding: 8px 20px; border-radius: 6px; background-color: transparent; }
QMenu::item:selected { background-color: %field%; }
QMenu::item:disabled { color: %secondary%; }
QMenu::separator { height: 1px; background-color: %field%; margin: 6px 8px; }

QScrollBar:vertical { background: transparent; width: 10px; margin: 0; }
QScrollBar:horizontal { background: transparent; height: 10px; margin: 0; }
QScrollBar::handle { background-color: %field%; border-radius: 3px; margin: 2px; }
QScrollBar::handle:hover { background-color: %secondary%; }
QScrollBar::handle:vertical { min-height: 32px; }
QScrollBar::handle:horizontal { min-width: 32px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
)";

QString rgba(QColor colour, double alpha) {
    colour.setAlphaF(static_cast<float>(alpha));
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

QString textStyleRules(const AppTheme& theme) {
    QString rules;
    for (const TextStyleSpec& spec : typeScale()) {
        rules += QStringLiteral("QLabel[%1=\"%2\"] { color: %3; }\n")
                     .arg(QLatin1String(style_roles::kTextStyle), QLatin1String(spec.name),
                          theme.textColour(spec.style).name());
    }
    return rules;
}

} // namespace

QString themeStyleSheet(const AppTheme& theme) {
    const ThemeColours& colours = theme.colours();
    const QColor accent = AppTheme::accent();
    const QList<QPair<QString, QString>> placeholders{
        {QStringLiteral("%look%"), theme.brightness() == AppTheme::Brightness::Dark
                                       ? QStringLiteral("dark")
                                       : QStringLiteral("light")},
        {QStringLiteral("%page%"), colours.pageBackground.name()},
        {QStringLiteral("%surface%"), colours.surface.name()},
        {QStringLiteral("%field%"), colours.field.name()},
        {QStringLiteral("%text%"), colours.mainText.name()},
        {QStringLiteral("%secondary%"), colours.secondaryText.name()},
        {QStringLiteral("%onAccent%"), colours.onAccent.name()},
        {QStringLiteral("%accentText%"), colours.accentText.name()},
        {QStringLiteral("%accent%"), accent.name()},
        {QStringLiteral("%accentHover%"), accent.lighter(106).name()},
        {QStringLiteral("%accentPressed%"), accent.darker(112).name()},
        {QStringLiteral("%accentSoft%"), rgba(accent, 0.08)},
        {QStringLiteral("%accentHalo%"), rgba(accent, 0.20)},
    };
    QString sheet = QString::fromLatin1(kTemplate);
    for (const auto& [placeholder, value] : placeholders)
        sheet.replace(placeholder, value);
    return sheet + textStyleRules(theme);
}

} // namespace brevola
