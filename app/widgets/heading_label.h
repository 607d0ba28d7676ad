#pragma once

#include <QLabel>

namespace brevola {

// A label that screen readers announce as a heading, so a section can be found by its title.
class HeadingLabel : public QLabel {
    Q_OBJECT

public:
    explicit HeadingLabel(const QString& text, QWidget* parent = nullptr);
};

} // namespace brevola
