#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class QLabel;

namespace brevola {

// A red-tinted box with the error text in red, optionally led by an error icon; hidden
// while there is no error.
class ErrorBox : public QWidget {
    Q_OBJECT
public:
    enum class Icon { None, Error };

    explicit ErrorBox(Icon icon, QWidget* parent = nullptr);

    void setError(const std::optional<QString>& text);
    // The error on show; empty when none.
    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* text_;
};

} // namespace brevola
