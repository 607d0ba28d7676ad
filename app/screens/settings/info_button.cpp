#include "screens/settings/info_button.h"

#include "l10n/strings.h"
#include "screens/settings/research_info_dialog.h"
#include "theme/colour_alpha.h"

#include <QEvent>

namespace brevola {

namespace {

constexpr int kIconSize = 16;
constexpr qreal kIconOpacity = 0.6;
// Small enough not to make its title's line taller than the title.
constexpr int kButtonSize = 22;

} // namespace

InfoButton::InfoButton(ResearchNote note, QWidget* parent)
    : IconButton(LineIcon::Info, Strings::whyFeature(note.title), kIconSize, parent),
      note_(std::move(note)) {
    setFixedSize(kButtonSize, kButtonSize);
    followPalette();
    connect(this, &QAbstractButton::clicked, this, [this] {
        auto* dialog = new ResearchInfoDialog(note_, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
}

void InfoButton::changeEvent(QEvent* event) {
    IconButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        followPalette();
}

void InfoButton::followPalette() {
    setIconColour(withAlpha(palette().color(QPalette::PlaceholderText), kIconOpacity));
}

} // namespace brevola
