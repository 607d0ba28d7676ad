#pragma once

#include <QFont>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QWidget>

namespace brevola {

// Qt's style sheet style gives a widget back the font it had when first polished each
// time it polishes it again, dropping any font set since (a Lora title, a resized label).
// Held across a re-polish, this puts the explicitly set fonts back.
class KeptFonts {
public:
    explicit KeptFonts(const QWidgetList& widgets);
    ~KeptFonts();

    KeptFonts(const KeptFonts&) = delete;
    KeptFonts& operator=(const KeptFonts&) = delete;

private:
    QList<QPair<QPointer<QWidget>, QFont>> fonts_;
};

} // namespace brevola
