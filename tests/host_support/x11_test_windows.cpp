#include "x11_test_windows.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace brevola::test {
namespace {

xcb_connection_t* connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t root() {
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

xcb_atom_t atom(const QByteArray& name) {
    auto* reply = xcb_intern_atom_reply(
        connection(), xcb_intern_atom(connection(), 0, name.size(), name.constData()), nullptr);
    const xcb_atom_t value = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return value;
}

// A round trip: everything sent before has been carried out when it returns.
void sync() {
    std::free(xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr));
}

} // namespace

namespace x11 {

bool isViewable(uint32_t window) {
    auto* reply = xcb_get_window_attributes_reply(
        connection(), xcb_get_window_attributes(connection(), window), nullptr);
    const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return viewable;
}

uint32_t inputFocus() {
    auto* reply =
        xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr);
    const uint32_t focus = reply ? reply->focus : XCB_NONE;
    std::free(reply);
    return focus;
}

void setRootWindows(const QByteArray& property, const QList<uint32_t>& windows) {
    xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, root(), atom(property),
                        XCB_ATOM_WINDOW, 32, windows.size(), windows.constData());
    sync();
}

void deleteRootProperty(const QByteArray& property) {
    xcb_delete_property(connection(), root(), atom(property));
    sync();
}

double opacityOnServer(uint32_t window) {
    xcb_connection_t* own = xcb_connect(nullptr, nullptr);
    const QByteArray name = "_NET_WM_WINDOW_OPACITY";
    auto* atomReply =
        xcb_intern_atom_reply(own, xcb_intern_atom(own, 0, name.size(), name.constData()), nullptr);
    double opacity = 1.0;
    if (atomReply) {
        auto* reply = xcb_get_property_reply(
            own, xcb_get_property(own, 0, window, atomReply->atom, XCB_ATOM_CARDINAL, 0, 1),
            nullptr);
        if (reply && xcb_get_property_value_length(reply) == 4)
            opacity =
                *static_cast<const uint32_t*>(xcb_get_property_value(reply)) / double(0xFFFFFFFFu);
        std::free(reply);
    }
    std::free(atomReply);
    xcb_disconnect(own);
    return opacity;
}

double alphaOnServer(uint32_t window, QPoint at) {
    xcb_connection_t* own = xcb_connect(nullptr, nullptr);
    auto* image = xcb_get_image_reply(own,
                                      xcb_get_image(own, XCB_IMAGE_FORMAT_Z_PIXMAP, window,
                                                    int16_t(at.x()), int16_t(at.y()), 1, 1, ~0u),
                                      nullptr);
    double alpha = -1;
    // A 32-bit pixel in the server's byte order, which is the test's own: alpha on top.
    if (image && image->depth == 32 && xcb_get_image_data_length(image) >= 4) {
        uint32_t pixel = 0;
        std::memcpy(&pixel, xcb_get_image_data(image), sizeof pixel);
        alpha = (pixel >> 24) / 255.0;
    }
    std::free(image);
    xcb_disconnect(own);
    return alpha;
}

QRect geometryOnServer(uint32_t window) {
    auto* geometry =
        xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), window), nullptr);
    auto* position = xcb_translate_coordinates_reply(
        connection(), xcb_translate_coordinates(connection(), window, root(), 0, 0), nullptr);
    QRect frame;
    if (geometry && position)
        frame = QRect(position->dst_x, position->dst_y, geometry->width, geometry->height);
    std::free(geometry);
    std::free(position);
    return frame;
}

void raiseFromAnotherClient(uint32_t window) {
    xcb_connection_t* own = xcb_connect(nullptr, nullptr);
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(own, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    std::free(xcb_get_input_focus_reply(own, xcb_get_input_focus(own), nullptr));
    xcb_disconnect(own);
}

QList<QByteArray> atomListOnServer(uint32_t window, const QByteArray& property) {
    xcb_connection_t* own = xcb_connect(nullptr, nullptr);
    auto* atomReply = xcb_intern_atom_reply(
        own, xcb_intern_atom(own, 0, property.size(), property.constData()), nullptr);
    QList<QByteArray> names;
    if (atomReply) {
        auto* reply = xcb_get_property_reply(
            own, xcb_get_property(own, 0, window, atomReply->atom, XCB_ATOM_ATOM, 0, 64), nullptr);
        if (reply && reply->format == 32) {
            const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i) {
                auto* name =
                    xcb_get_atom_name_reply(own, xcb_get_atom_name(own, atoms[i]), nullptr);
                if (name)
                    names << QByteArray(xcb_get_atom_name_name(name),
                                        xcb_get_atom_name_name_length(name));
                std::free(name);
            }
        }
        std::free(reply);
    }
    std::free(atomReply);
    xcb_disconnect(own);
    return names;
}

bool isStackedAbove(uint32_t upper, uint32_t lower) {
    xcb_connection_t* own = xcb_connect(nullptr, nullptr);
    const xcb_window_t rootWindow = xcb_setup_roots_iterator(xcb_get_setup(own)).data->root;
    auto* tree = xcb_query_tree_reply(own, xcb_query_tree(own, rootWindow), nullptr);
    // The children come bottom to top.
    int upperIndex = -1;
    int lowerIndex = -1;
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            if (children[i] == upper)
                upperIndex = i;
            if (children[i] == lower)
                lowerIndex = i;
        }
    }
    std::free(tree);
    xcb_disconnect(own);
    return upperIndex >= 0 && lowerIndex >= 0 && upperIndex > lowerIndex;
}

} // namespace x11

RawXWindow::RawXWindow(const QRect& geometry, const QByteArray& instance,
                       const QByteArray& className, const QString& title)
    : id_(xcb_generate_id(connection())) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection())).data;
    const uint32_t values[] = {screen->white_pixel};
    xcb_create_window(connection(), XCB_COPY_FROM_PARENT, id_, screen->root, geometry.x(),
                      geometry.y(), geometry.width(), geometry.height(), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL,
                      values);
    setClass(instance, className);
    setTitle(title);
}

RawXWindow::~RawXWindow() {
    xcb_destroy_window(connection(), id_);
    xcb_flush(connection());
}

void RawXWindow::map() {
    xcb_map_window(connection(), id_);
    sync();
}

void RawXWindow::unmap() {
    xcb_unmap_window(connection(), id_);
    sync();
}

void RawXWindow::setTitle(const QString& title) {
    const QByteArray utf8 = title.toUtf8();
    xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, id_, atom("_NET_WM_NAME"),
                        atom("UTF8_STRING"), 8, utf8.size(), utf8.constData());
    sync();
}

void RawXWindow::setClass(const QByteArray& instance, const QByteArray& className) {
    const QByteArray wmClass = instance + '\0' + className + '\0';
    xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, id_, XCB_ATOM_WM_CLASS,
                        XCB_ATOM_STRING, 8, wmClass.size(), wmClass.constData());
    sync();
}

} // namespace brevola::test
