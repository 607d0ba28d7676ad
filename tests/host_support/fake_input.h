#pragma once

#include <QPointF>

#include <memory>

struct org_kde_kwin_fake_input;
struct wl_display;
struct wl_registry;

namespace brevola::test {

// Pointer and keyboard input that KWin takes as a person's, through its fake-input
// protocol on a connection of its own to WAYLAND_DISPLAY.
class FakeInput {
public:
    // Null when there is no compositor or it offers no fake input with keys.
    static std::unique_ptr<FakeInput> connect();
    ~FakeInput();

    // Moves the pointer to this point of the compositor's space.
    void moveTo(QPointF point);
    // Presses and releases the left button where the pointer is.
    void click();
    // Presses and releases a key, given by its Linux input code (KEY_A and so on).
    void typeKey(quint32 code);

private:
    void send();

    wl_display* display_ = nullptr;
    wl_registry* registry_ = nullptr;
    org_kde_kwin_fake_input* input_ = nullptr;
};

} // namespace brevola::test
