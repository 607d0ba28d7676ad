/*
 * Drives KWin's fake-input protocol for tests. connect opens the compositor named by
 * WAYLAND_DISPLAY, binds the fake-input global at version 4 through the registry, authenticates
 * and waits for that to be handled. Each action queues its requests and then calls send, whose
 * round trip makes the call return only after KWin has processed them. The destructor releases the
 * protocol object, the registry and the display in that order, whichever of them exist.
 */
#include "fake_input.h"

#include <fake-input-client-protocol.h>
#include <wayland-client.h>

#include <linux/input-event-codes.h>

#include <cstring>

namespace brevola::test {
namespace {

// Keys came with version 4.
constexpr quint32 kKeysVersion = 4;
constexpr quint32 kReleased = 0;
constexpr quint32 kPressed = 1;

// data points at FakeInput's input_ member. Only a global of version 4 or above is taken, and it
// is always bound at exactly version 4.
void onGlobal(void* data, wl_registry* registry, quint32 name, const char* interface,
              quint32 version) {
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 &&
        version >= kKeysVersion)
        *static_cast<org_kde_kwin_fake_input**>(data) = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, kKeysVersion));
}

void onGlobalRemove(void*, wl_registry*, quint32) {}

} // namespace

std::unique_ptr<FakeInput> FakeInput::connect() {
    auto input = std::unique_ptr<FakeInput>(new FakeInput);
    input->display_ = wl_display_connect(nullptr);
    // Returning null destroys the half-built object, whose destructor releases whatever was
    // already created.
    if (!input->display_)
        return nullptr;
    static const wl_registry_listener listener{&onGlobal, &onGlobalRemove};
    input->registry_ = wl_display_get_registry(input->display_);
    wl_registry_add_listener(input->registry_, &listener, &input->input_);
    // The round trip makes the compositor announce its globals, so onGlobal has run before input_
    // is checked.
    wl_display_roundtrip(input->display_);
    if (!input->input_)
        return nullptr;
    org_kde_kwin_fake_input_authenticate(input->input_, "Brevola tests", "types and clicks");
    // Waits for the authentication to be handled before any input is sent.
    input->send();
    return input;
}

FakeInput::~FakeInput() {
    if (input_)
        org_kde_kwin_fake_input_destroy(input_);
    if (registry_)
        wl_registry_destroy(registry_);
    if (display_)
        wl_display_disconnect(display_);
}

void FakeInput::moveTo(QPointF point) {
    // wl_fixed_from_double stores 24.8 fixed point, so coordinates are rounded to 1/256 of a unit.
    org_kde_kwin_fake_input_pointer_motion_absolute(input_, wl_fixed_from_double(point.x()),
                                                    wl_fixed_from_double(point.y()));
    send();
}

void FakeInput::click() {
    org_kde_kwin_fake_input_button(input_, BTN_LEFT, kPressed);
    org_kde_kwin_fake_input_button(input_, BTN_LEFT, kReleased);
    send();
}

void FakeInput::typeKey(quint32 code) {
    org_kde_kwin_fake_input_keyboard_key(input_, code, kPressed);
    org_kde_kwin_fake_input_keyboard_key(input_, code, kReleased);
    send();
}

void FakeInput::send() {
    // The round trip returns once KWin has handled everything sent before it.
    wl_display_roundtrip(display_);
}

} // namespace brevola::test
