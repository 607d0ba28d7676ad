#pragma once

#include <QColor>
#include <QString>

#include <ostream>

// Readable failure messages for the Qt values the widget tests compare.
inline void PrintTo(const QColor& colour, std::ostream* out) {
    *out << colour.name(QColor::HexArgb).toStdString();
}

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
