/*
 * Reports which top-level windows are viewable and which application is in front on an X display.
 * Both results are cached and re-read only after X events mark them stale. The constructor interns
 * the EWMH and WM_STATE atoms, routes events from the XcbEventConnection to onEvent() and listens
 * for property changes on the root. The reads select property events on each window they see, so
 * later changes to titles, classes, pids or states set the stale flags again. Without a client
 * list, it falls back to the root's children and also listens for substructure changes on the
 * root.
 */
#include "host/platform/linux/x11_desktop_inspector.h"

#include "core/logging.h"
#include "host/platform/linux/xcb_event_connection.h"

#include <QFile>
#include <QFileInfo>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <algorithm>
#include <cstdlib>

namespace brevola::host {
namespace {

constexpr int kScreen = 0;
// Upper bound, in 32-bit units, on what one property read fetches: 4096 × 4 = 16384 bytes, and
// anything longer is cut off.
constexpr uint32_t kMaxPropertyLongs = 4096;

// xcb replies are malloc'd; ReplyPtr frees them when it goes out of scope.
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> ReplyPtr<Reply> own(Reply* reply) {
    return {reply, &std::free};
}

// The process name behind a window's _NET_WM_PID, read from /proc.
QStringList processNames(uint32_t pid) {
    QStringList names;
    const QString base = QStringLiteral("/proc/%1/").arg(pid);
    // The exe link target's file name comes first, and comm is added only when it differs. An
    // unreadable link gives an empty target and is skipped.
    const QString executable = QFileInfo(base + QStringLiteral("exe")).symLinkTarget();
    if (!executable.isEmpty())
        names.append(QFileInfo(executable).fileName());
    QFile comm(base + QStringLiteral("comm"));
    if (comm.open(QIODevice::ReadOnly)) {
        const QString name = QString::fromUtf8(comm.readAll()).trimmed();
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    }
    return names;
}

} // namespace

struct X11DesktopInspector::Atoms {
    xcb_ewmh_connection_t ewmh{};
    bool ewmhReady = false;
    xcb_atom_t wmState = XCB_NONE;

    explicit Atoms(xcb_connection_t* connection) {
        // The WM_STATE request is sent before the EWMH replies are waited on, so the requests
        // travel together; its reply is read last.
        const char wmStateName[] = "WM_STATE";
        const xcb_intern_atom_cookie_t wmStateCookie =
            xcb_intern_atom(connection, 0, sizeof wmStateName - 1, wmStateName);
        xcb_intern_atom_cookie_t* cookies = xcb_ewmh_init_atoms(connection, &ewmh);
        ewmhReady = cookies && xcb_ewmh_init_atoms_replies(&ewmh, cookies, nullptr);
        if (auto reply = own(xcb_intern_atom_reply(connection, wmStateCookie, nullptr)))
            wmState = reply->atom;
    }
    ~Atoms() {
        if (ewmhReady)
            xcb_ewmh_connection_wipe(&ewmh);
    }
};

X11DesktopInspector::X11DesktopInspector(std::unique_ptr<XcbEventConnection> x11)
    : x11_(std::move(x11)) {
    // With no open display no atoms are made, so ready() stays false and every query returns
    // nullopt.
    if (!x11_ || !x11_->isOpen())
        return;
    atoms_ = std::make_unique<Atoms>(x11_->connection());
    x11_->onEvent = [this](const xcb_generic_event_t& event) { onEvent(event); };
    // The client list and the active window live on the root.
    x11_->selectEvents(x11_->root(), XCB_EVENT_MASK_PROPERTY_CHANGE);
    x11_->flush();
}

X11DesktopInspector::~X11DesktopInspector() = default;

std::unique_ptr<X11DesktopInspector> X11DesktopInspector::forApplication() {
    auto x11 = std::make_unique<XcbEventConnection>();
    if (!x11->isOpen())
        qCInfo(lcHost).noquote()
            << "[X11DesktopInspector] No X display: recorders and meeting programs cannot be "
               "recognised by their windows; screen recording is detected through PipeWire alone";
    return std::make_unique<X11DesktopInspector>(std::move(x11));
}

bool X11DesktopInspector::ready() const {
    return atoms_ && atoms_->ewmhReady && !xcb_connection_has_error(x11_->connection());
}

std::optional<QList<DesktopWindow>> X11DesktopInspector::onScreenWindows() {
    if (!ready())
        return std::nullopt;
    // Pending events are handled first, so changes that arrived since the last call set
    // windowsStale_ before the cache is trusted.
    x11_->dispatchPendingEvents();
    if (windowsStale_) {
        windowsStale_ = false;
        windows_ = readWindows();
        // Changes made while reading arrived with the replies; they count from here on.
        x11_->dispatchPendingEvents();
    }
    // A failed read is cached as nullopt as well, and it stays until an event marks the windows
    // stale.
    return windows_;
}

std::optional<FrontApplication> X11DesktopInspector::frontApplication() {
    if (!ready())
        return std::nullopt;
    x11_->dispatchPendingEvents();
    if (frontStale_) {
        frontStale_ = false;
        front_ = readFrontApplication();
        x11_->dispatchPendingEvents();
    }
    return front_;
}

void X11DesktopInspector::onEvent(const xcb_generic_event_t& event) {
    const xcb_ewmh_connection_t& ewmh = atoms_->ewmh;
    // The top bit marks events sent through SendEvent; masking it treats those like any other
    // event.
    switch (event.response_type & 0x7f) {
    case XCB_PROPERTY_NOTIFY: {
        const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        // Among root properties, only the client list and current desktop affect the window list,
        // and only the active window affects the front application.
        if (change.window == x11_->root()) {
            if (change.atom == ewmh._NET_CLIENT_LIST || change.atom == ewmh._NET_CURRENT_DESKTOP)
                windowsStale_ = true;
            else if (change.atom == ewmh._NET_ACTIVE_WINDOW)
                frontStale_ = true;
            return;
        }
        const xcb_atom_t shown[] = {ewmh._NET_WM_NAME, XCB_ATOM_WM_NAME,   XCB_ATOM_WM_CLASS,
                                    atoms_->wmState,   ewmh._NET_WM_STATE, ewmh._NET_WM_DESKTOP};
        if (std::find(std::begin(shown), std::end(shown), change.atom) != std::end(shown))
            windowsStale_ = true;
        // The front application is derived from the class and the pid, so a change to either on
        // any watched window marks it stale.
        if (change.atom == XCB_ATOM_WM_CLASS || change.atom == ewmh._NET_WM_PID)
            frontStale_ = true;
        return;
    }
    case XCB_DESTROY_NOTIFY:
        // Dropping the window from watched_ means a later window that reuses the id is selected
        // for events again.
        watched_.remove(reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window);
        windowsStale_ = true;
        return;
    case XCB_CREATE_NOTIFY:
    case XCB_MAP_NOTIFY:
    case XCB_UNMAP_NOTIFY:
    // These report windows that appear, are shown, are hidden or are reparented, as delivered by
    // the root's substructure selection in the no-window-manager fallback.
    case XCB_REPARENT_NOTIFY:
        windowsStale_ = true;
        return;
    default:
        // Moves, restacking and the errors of windows that went away change nothing here.
        return;
    }
}

std::optional<QList<DesktopWindow>> X11DesktopInspector::readWindows() {
    const std::optional<QList<uint32_t>> windows = topLevelWindows();
    if (!windows)
        return std::nullopt;
    // Ask for every window's state at once, then collect the answers.
    xcb_connection_t* connection = x11_->connection();
    // All attribute requests are sent before any reply is awaited, so n windows cost one round
    // trip rather than n.
    QList<xcb_get_window_attributes_cookie_t> cookies;
    for (uint32_t window : *windows)
        cookies.append(xcb_get_window_attributes(connection, window));
    QList<DesktopWindow> visible;
    for (qsizetype i = 0; i < windows->size(); ++i) {
        auto attributes = own(xcb_get_window_attributes_reply(connection, cookies.at(i), nullptr));
        // Windows with no reply, such as ones destroyed since the list was read, are skipped, as
        // are windows that are not viewable, which includes unmapped windows and windows under an
        // unmapped parent.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        visible.append({title(windows->at(i)), classNames(windows->at(i))});
    }
    return visible;
}

std::optional<FrontApplication> X11DesktopInspector::readFrontApplication() {
    xcb_ewmh_connection_t* ewmh = &atoms_->ewmh;
    xcb_window_t active = XCB_NONE;
    if (!xcb_ewmh_get_active_window_reply(ewmh, xcb_ewmh_get_active_window(ewmh, kScreen), &active,
                                          nullptr) ||
        active == XCB_NONE)
        return std::nullopt;
    // Names start with the class names, followed by any process names not already present; for
    // example, class names xterm, XTerm and process xterm give xterm, XTerm.
    FrontApplication front{classNames(active)};
    // Its class or process may change later; hear about it.
    if (!watched_.contains(active)) {
        x11_->selectEvents(active, XCB_EVENT_MASK_PROPERTY_CHANGE);
        watched_.insert(active);
    }
    uint32_t pid = 0;
    // A missing _NET_WM_PID, or a pid of 0, leaves only the class names.
    if (xcb_ewmh_get_wm_pid_reply(ewmh, xcb_ewmh_get_wm_pid(ewmh, active), &pid, nullptr) &&
        pid > 0) {
        for (const QString& name : processNames(pid))
            if (!front.names.contains(name))
                front.names.append(name);
    }
    return front;
}

std::optional<QList<uint32_t>> X11DesktopInspector::topLevelWindows() {
    xcb_ewmh_connection_t* ewmh = &atoms_->ewmh;
    xcb_ewmh_get_windows_reply_t clients;
    if (xcb_ewmh_get_client_list_reply(ewmh, xcb_ewmh_get_client_list(ewmh, kScreen), &clients,
                                       nullptr)) {
        QList<uint32_t> windows(clients.windows, clients.windows + clients.windows_len);
        xcb_ewmh_get_windows_reply_wipe(&clients);
        // Passing false restores plain property watching on the root if the fallback had added
        // substructure events.
        watch(windows, false);
        return windows;
    }
    // No window manager keeps a client list: the root's children are the windows.
    xcb_connection_t* connection = x11_->connection();
    auto tree =
        own(xcb_query_tree_reply(connection, xcb_query_tree(connection, x11_->root()), nullptr));
    if (!tree)
        return std::nullopt;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    QList<uint32_t> windows(children, children + xcb_query_tree_children_length(tree.get()));
    watch(windows, true);
    return windows;
}

void X11DesktopInspector::watch(const QList<uint32_t>& windows, bool withoutWindowManager) {
    // The root's event mask changes only when the source of the list switches between the client
    // list and the root's children.
    if (watchingRootChildren_ != withoutWindowManager) {
        watchingRootChildren_ = withoutWindowManager;
        x11_->selectEvents(x11_->root(),
                           XCB_EVENT_MASK_PROPERTY_CHANGE |
                               (withoutWindowManager ? XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY : 0));
    }
    for (uint32_t window : windows) {
        if (!watched_.contains(window)) {
            x11_->selectEvents(window, XCB_EVENT_MASK_PROPERTY_CHANGE);
            watched_.insert(window);
        }
    }
    x11_->flush();
}

QString X11DesktopInspector::title(uint32_t window) {
    // The UTF-8 _NET_WM_NAME is preferred; the Latin-1 WM_NAME is used only when it is empty or
    // absent.
    const QByteArray utf8 = property(window, atoms_->ewmh._NET_WM_NAME, atoms_->ewmh.UTF8_STRING);
    if (!utf8.isEmpty())
        return QString::fromUtf8(utf8);
    return QString::fromLatin1(property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING));
}

QStringList X11DesktopInspector::classNames(uint32_t window) {
    // WM_CLASS holds the instance and the class name, each ending in a zero byte.
    QStringList names;
    // Splitting on zero bytes leaves an empty piece after the last terminator, which is dropped;
    // for example, "xterm\0XTerm\0" gives xterm and XTerm.
    for (const QByteArray& name : property(window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).split('\0'))
        if (!name.isEmpty())
            names.append(QString::fromLatin1(name));
    return names;
}

QByteArray X11DesktopInspector::property(uint32_t window, uint32_t atom, uint32_t type) {
    xcb_connection_t* connection = x11_->connection();
    auto reply = own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom, type, 0, kMaxPropertyLongs),
        nullptr));
    // A property of another type, or one not made of 8-bit items, reads as empty, as do a missing
    // property and a failed request.
    if (!reply || reply->type != type || reply->format != 8)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

} // namespace brevola::host
