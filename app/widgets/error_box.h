#pragma once

#include "widgets/status_box.h"

#include <optional>

namespace brevola {

// A red-tinted box with the error text in red, optionally led by an error icon; hidden
// while there is no error.
class ErrorBox : public StatusBox {
    Q_OBJECT
public:
    enum class Icon { None, Error };

    explicit ErrorBox(Icon icon, QWidget* parent = nullptr);

    void setError(const std::optional<QString>& text);
};

} // namespace brevola
