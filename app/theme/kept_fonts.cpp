#include "theme/kept_fonts.h"

namespace brevola {

KeptFonts::KeptFonts(const QWidgetList& widgets) {
    for (QWidget* widget : widgets)
        if (widget->testAttribute(Qt::WA_SetFont))
            fonts_.append({widget, widget->font()});
}

KeptFonts::~KeptFonts() {
    for (const auto& [widget, font] : fonts_)
        if (widget && widget->font() != font)
            widget->setFont(font);
}

} // namespace brevola
