#include "widgets/error_box.h"

namespace brevola {

ErrorBox::ErrorBox(Icon icon, QWidget* parent) : StatusBox(icon == Icon::Error, parent) {}

void ErrorBox::setError(const std::optional<QString>& text) {
    if (text)
        showMessage(Tone::Error, *text);
    else
        clear();
}

} // namespace brevola
