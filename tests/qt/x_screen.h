#pragma once
// What the X server shows, read from the server itself rather than from the widgets: the
// pixels of the screen (GetImage of the root window), where a window and its window manager's
// frame are, and real input sent through the server (xdotool). For the tests that run on an X
// display under a window manager (under_window_manager.sh); on another platform there is no
// server to ask (onX() is false).

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>

namespace qelm::qt_test {

inline xcb_connection_t* xConnection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

inline bool onX() { return QGuiApplication::platformName() == QLatin1String("xcb") && xConnection(); }

inline xcb_window_t xRoot() { return xcb_setup_roots_iterator(xcb_get_setup(xConnection())).data->root; }

// A reply of the server, freed with it.
template <class Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;
template <class Reply>
XReply<Reply> xReply(Reply* reply) {
    return XReply<Reply>(reply, &std::free);
}

// The area of an X window on the screen, in the screen's pixels (the root's coordinates).
inline QRect xRectOnScreen(xcb_window_t window) {
    xcb_connection_t* c = xConnection();
    const auto geometry = xReply(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    const auto at =
        xReply(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, xRoot(), 0, 0), nullptr));
    if (!geometry || !at) return {};
    return {at->dst_x, at->dst_y, geometry->width, geometry->height};
}

// Where a top-level widget's own window is on the screen: its client area, without the frame.
inline QRect clientOnScreen(const QWidget* w) { return xRectOnScreen(static_cast<xcb_window_t>(w->winId())); }

// The window manager's frame around a top-level widget's window, as the server has it: the
// window's ancestor that is a child of the root (the window itself when it is not framed).
inline QRect frameOnScreen(const QWidget* w) {
    xcb_connection_t* c = xConnection();
    xcb_window_t window = static_cast<xcb_window_t>(w->winId());
    for (;;) {
        const auto tree = xReply(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        if (!tree || tree->parent == tree->root || tree->parent == XCB_NONE) break;
        window = tree->parent;
    }
    return xRectOnScreen(window);
}

// The screen's pixels in `area` (screen pixels), as the server holds them.
inline QImage screenPixels(const QRect& area) {
    xcb_connection_t* c = xConnection();
    const auto image =
        xReply(xcb_get_image_reply(c,
                                   xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, xRoot(), static_cast<int16_t>(area.x()),
                                                 static_cast<int16_t>(area.y()), static_cast<uint16_t>(area.width()),
                                                 static_cast<uint16_t>(area.height()), ~0u),
                                   nullptr));
    if (!image || xcb_get_image_data_length(image.get()) < area.width() * area.height() * 4) return {};
    // A 24-bit screen holds a pixel in 32 bits, blue first.
    return QImage(xcb_get_image_data(image.get()), area.width(), area.height(), area.width() * 4, QImage::Format_RGB32)
        .copy();
}

// The share of the pixels two pictures of the same area differ in, any colour channel by more
// than `tolerance` (anti-aliasing drawn twice differs a little). Pictures of other sizes are
// compared over the area both cover.
inline double differingShare(const QImage& a, const QImage& b, int tolerance = 40) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    const int width = std::min(x.width(), y.width()), height = std::min(x.height(), y.height());
    if (width <= 0 || height <= 0) return 1;
    long differing = 0;
    for (int row = 0; row < height; ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < width; ++col) {
            if (std::abs(qRed(p[col]) - qRed(q[col])) > tolerance ||
                std::abs(qGreen(p[col]) - qGreen(q[col])) > tolerance ||
                std::abs(qBlue(p[col]) - qBlue(q[col])) > tolerance)
                ++differing;
        }
    }
    return static_cast<double>(differing) / (static_cast<double>(width) * height);
}

// An atom of the server, by its name (XCB_NONE when the server gives none).
inline xcb_atom_t xAtom(const char* name) {
    xcb_connection_t* c = xConnection();
    const auto reply =
        xReply(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : XCB_NONE;
}

// Whether the window manager names a top-level widget's window as the active one
// (_NET_ACTIVE_WINDOW on the root): its keys, such as Alt+F4, act on that window.
inline bool windowManagerActive(const QWidget* w) {
    xcb_connection_t* c = xConnection();
    const auto reply = xReply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, xRoot(), xAtom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) < static_cast<int>(sizeof(xcb_window_t))) return false;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get())) ==
           static_cast<xcb_window_t>(w->winId());
}

// Whether a window manager runs on the server: it names its window on the root window
// (_NET_SUPPORTING_WM_CHECK).
inline bool windowManagerRuns() {
    xcb_connection_t* c = xConnection();
    const auto reply = xReply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, xRoot(), xAtom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1), nullptr));
    return reply && xcb_get_property_value_length(reply.get()) >= static_cast<int>(sizeof(xcb_window_t));
}

// Sends the window manager one of the root window's client messages of the desktop's
// conventions, of `type` about `window`, with the data words given.
inline void sendToWindowManager(xcb_window_t window, const char* type, std::initializer_list<uint32_t> data) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = xAtom(type);
    int k = 0;
    for (uint32_t word : data) message.data.data32[k++] = word;
    xcb_send_event(xConnection(), 0, xRoot(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(xConnection());
}

// Asks the window manager, as a taskbar or pager asks it, for what a message of `type` about a
// top-level widget's window says, with the data words given first and "from a pager or
// taskbar" at `sourceWord`.
inline void askWindowManager(const QWidget* w, const char* type, std::initializer_list<uint32_t> data, int sourceWord) {
    uint32_t words[5] = {};
    int k = 0;
    for (uint32_t word : data) words[k++] = word;
    words[sourceWord] = 2;  // from a pager or taskbar
    sendToWindowManager(static_cast<xcb_window_t>(w->winId()), type, {words[0], words[1], words[2], words[3], words[4]});
}

// Waits until the window manager has handled everything it was given before this call, and the
// program has heard all that the window manager did meanwhile (its frames, moves, closes and
// focus): where a test checks that something does not happen, this tells when it would have
// happened, however busy the machine, where a fixed pause would only guess. The window manager
// is asked for the frame it would give a window of the test's own that it never manages
// (_NET_REQUEST_FRAME_EXTENTS, as a program asks before it shows a window); it handles its
// requests and events in order, and answers by setting _NET_FRAME_EXTENTS on that window, which
// the program hears after everything the window manager's earlier requests made it hear. False
// when no answer came within `hangMs`: the window manager is hung. Off X, or on a server
// without a window manager, the program's own events are handled and there is nothing to wait for.
inline bool windowManagerCaughtUp(int hangMs) {
    if (!onX() || !windowManagerRuns()) {
        if (onX()) xReply(xcb_get_input_focus_reply(xConnection(), xcb_get_input_focus(xConnection()), nullptr));
        QCoreApplication::processEvents();
        return true;
    }
    struct Answer : QAbstractNativeEventFilter {
        xcb_window_t window = XCB_NONE;
        xcb_atom_t extents = XCB_NONE;
        bool heard = false;
        bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
            const auto* event = static_cast<const xcb_generic_event_t*>(message);
            if (type == "xcb_generic_event_t" && (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
                heard = heard || (change->window == window && change->atom == extents);
            }
            return false;
        }
    } answer;
    xcb_connection_t* c = xConnection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    answer.window = xcb_generate_id(c);
    answer.extents = xAtom("_NET_FRAME_EXTENTS");
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, answer.window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &events);
    QCoreApplication::instance()->installNativeEventFilter(&answer);
    sendToWindowManager(answer.window, "_NET_REQUEST_FRAME_EXTENTS", {});
    const bool answered = QTest::qWaitFor([&] { return answer.heard; }, hangMs);
    QCoreApplication::instance()->removeNativeEventFilter(&answer);
    xcb_destroy_window(c, answer.window);
    xcb_flush(c);
    // What the program posted to itself on hearing the window manager (a close asked of a
    // window) is handled too.
    QCoreApplication::processEvents();
    return answered;
}

// Asks the window manager to maximize a top-level widget's window, or to restore it, as its
// frame's button does (_NET_WM_STATE): the program learns of it from the window manager, as
// when the player does it.
inline void askWindowManagerToMaximize(const QWidget* w, bool maximize) {
    askWindowManager(w, "_NET_WM_STATE",
                     {maximize ? 1u : 0u, xAtom("_NET_WM_STATE_MAXIMIZED_VERT"), xAtom("_NET_WM_STATE_MAXIMIZED_HORZ")},
                     3);
}

// Sets what the window manager says of the frame round the window (_NET_FRAME_EXTENTS, in the
// screen's pixels), as it says it for a moment while it changes the frame.
inline void setFrameExtents(const QWidget* w, const QMargins& frame) {
    const uint32_t extents[] = {static_cast<uint32_t>(frame.left()), static_cast<uint32_t>(frame.right()),
                                static_cast<uint32_t>(frame.top()), static_cast<uint32_t>(frame.bottom())};
    xcb_change_property(xConnection(), XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(w->winId()),
                        xAtom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 32, 4, extents);
    xcb_flush(xConnection());
}

// Asks the window manager to close a top-level widget's window, as its close box does
// (_NET_CLOSE_WINDOW): it comes back as the window manager's close request.
inline void askWindowManagerToClose(const QWidget* w) { askWindowManager(w, "_NET_CLOSE_WINDOW", {}, 1); }

// A real click of the first mouse button, sent through the server (XTEST) at the middle of the
// widget, or at `at` (widget coordinates) when given.
inline bool xClick(const QWidget* target, std::optional<QPoint> at = std::nullopt) {
    const QWidget* top = target->window();
    const QRect client = clientOnScreen(top);
    const double scale = top->devicePixelRatioF();
    const QPoint inTop = target->mapTo(top, at.value_or(target->rect().center()));
    const QPoint onScreen = client.topLeft() + QPoint(qRound(inTop.x() * scale), qRound(inTop.y() * scale));
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QString::number(onScreen.x()), QString::number(onScreen.y()),
                              QStringLiteral("click"), QStringLiteral("1")}) == 0;
}

}  // namespace qelm::qt_test
