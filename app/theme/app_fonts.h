#pragma once

#include <QFont>
#include <QString>

namespace brevola {

// The serif face Lora, bundled with the application for affirmation texts and titles.
class AppFonts {
public:
    static QString loraFamily();

    // Registers the bundled faces with Qt once per process (the QGuiApplication must exist);
    // later calls only report.
    // False when a face could not be registered (text then falls back to another serif).
    static bool load();

    // Lets go of the font engines Qt has cached, with their glyph caches and the font files
    // they keep mapped: Qt keeps every engine it made until the font database changes. For
    // when the window closes; fonts still in use (the tray's menu, a flash) load theirs
    // again when they next draw, which takes about a millisecond.
    static void releaseUnusedEngines();

    // Lora at a size in logical pixels, the unit of the design's point sizes.
    static QFont lora(int pixelSize, QFont::Weight weight = QFont::Normal);
};

} // namespace brevola
