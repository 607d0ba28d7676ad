#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace brevola {

class WrappingText;

// A box tinted in the colour of its tone, with a message and optionally the tone's icon;
// hidden while there is no message. Error messages are written in red; the others in the
// text colour, since green and amber text would be hard to read on a light page.
class StatusBox : public QWidget {
    Q_OBJECT
public:
    enum class Tone { Positive, Caution, Error };

    StatusBox(bool withIcon, QWidget* parent = nullptr);

    void showMessage(Tone tone, const QString& text);
    void clear();
    // The message on show; empty when none.
    QString text() const;
    Tone tone() const { return tone_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* icon_ = nullptr;
    WrappingText* text_;
    Tone tone_ = Tone::Error;
};

} // namespace brevola
