#pragma once

#include <QPointer>
#include <QWidget>

namespace brevola {

// A page laid over the whole of its host, like a screen pushed on top of the main window.
// While it is open the host's shortcuts rest; Escape or close() returns to what was
// underneath, untouched, with the keyboard focus where it was.
class FullWindowPage : public QWidget {
    Q_OBJECT

public:
    explicit FullWindowPage(QWidget& host);

    // Covers the host and takes the keyboard focus.
    void open();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget& host_;
    QPointer<QWidget> previousFocus_;
};

} // namespace brevola
