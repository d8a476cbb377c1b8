#include "platform/x11/X11Windows.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <string_view>

#include "platform/Utf8.h"
#include "platform/x11/XErrorTrap.h"

namespace quorvin::x11 {

namespace {
constexpr long kSourcePager = 2;  // requests from a pager are honoured without focus rules
}

X11Windows::X11Windows(Display* display) : display_(display), root_(DefaultRootWindow(display)) {}

Atom X11Windows::atom(const char* name) const {
    return XInternAtom(display_, name, False);
}

std::vector<long> X11Windows::cardinals(Window w, const char* property) const {
    const Atom name = atom(property);
    std::vector<long> out;
    // Another program's window may be gone by the time it is asked: then it has nothing.
    withoutError(display_, [&] {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, w, name, 0, 4096, False, AnyPropertyType, &type, &format,
                               &items, &after, &data) == Success &&
            data && format == 32) {
            const long* values = reinterpret_cast<const long*>(data);
            out.assign(values, values + items);
        }
        if (data) XFree(data);
    });
    return out;
}

std::vector<Window> X11Windows::topLevels() const {
    auto stacking = cardinals(root_, "_NET_CLIENT_LIST_STACKING");
    if (stacking.empty()) stacking = cardinals(root_, "_NET_CLIENT_LIST");
    return std::vector<Window>(stacking.rbegin(), stacking.rend());
}

std::string X11Windows::caption(Window w) const {
    // A window can close between the list of windows and this question: the server's refusal
    // is trapped (Xlib's own handler would end the program) and such a window has no caption.
    std::string out;
    const bool answered = withoutError(display_, [&] { out = readCaption(w); });
    return answered ? out : std::string();
}

std::string X11Windows::readCaption(Window w) const {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::string out;
    if (XGetWindowProperty(display_, w, atom("_NET_WM_NAME"), 0, 4096, False, atom("UTF8_STRING"),
                           &type, &format, &items, &after, &data) == Success &&
        data && format == 8 && items > 0) {
        out.assign(reinterpret_cast<const char*>(data), items);
        XFree(data);
        return out;
    }
    if (data) XFree(data);
    XTextProperty text{};
    if (XGetWMName(display_, w, &text) && text.value) {
        out = decoded(text);
        XFree(text.value);
    }
    return out;
}

std::string X11Windows::decoded(const XTextProperty& text) const {
    const std::string_view raw(reinterpret_cast<const char*>(text.value), text.nitems);
    if (text.format != 8 || text.encoding == atom("UTF8_STRING")) return std::string(raw);
    if (text.encoding == XA_STRING) {  // Latin-1
        std::string out;
        for (const char c : raw) out += utf8::encode(static_cast<unsigned char>(c));
        return out;
    }
    // COMPOUND_TEXT and the locale's encodings: Xlib converts them.
    char** list = nullptr;
    int count = 0;
    XTextProperty copy = text;
    if (Xutf8TextPropertyToTextList(display_, &copy, &list, &count) < Success || !list)
        return std::string(raw);
    std::string out;
    for (int i = 0; i < count; ++i) out += list[i];
    XFreeStringList(list);
    return out;
}

Window X11Windows::active() const {
    const auto v = cardinals(root_, "_NET_ACTIVE_WINDOW");
    return v.empty() ? None : static_cast<Window>(v[0]);
}

bool X11Windows::exists(Window w) const {
    for (Window t : topLevels()) {
        if (t == w) return true;
    }
    return false;
}

bool X11Windows::iconic(Window w) const {
    const Atom hidden = atom("_NET_WM_STATE_HIDDEN");
    for (long s : cardinals(w, "_NET_WM_STATE")) {
        if (static_cast<Atom>(s) == hidden) return true;
    }
    const auto state = cardinals(w, "WM_STATE");
    return !state.empty() && state[0] == IconicState;
}

bool X11Windows::frameRect(Window w, Rect& out) const {
    if (!exists(w)) return false;
    Window rootReturn = None, child = None;
    int x = 0, y = 0, rootX = 0, rootY = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    bool known = false;
    // The window may close between the list and these questions: then it has no place.
    const bool answered = withoutError(display_, [&] {
        known = XGetGeometry(display_, w, &rootReturn, &x, &y, &width, &height, &border, &depth) &&
                XTranslateCoordinates(display_, w, root_, 0, 0, &rootX, &rootY, &child);
    });
    if (!answered || !known) return false;
    auto extents = cardinals(w, "_NET_FRAME_EXTENTS");  // left, right, top, bottom
    extents.resize(4, 0);
    out = {rootX - static_cast<int>(extents[0]), rootY - static_cast<int>(extents[2]),
           rootX + static_cast<int>(width) + static_cast<int>(extents[1]),
           rootY + static_cast<int>(height) + static_cast<int>(extents[3])};
    return true;
}

void X11Windows::clientMessage(Window w, const char* type, long l0, long l1, long l2, long l3,
                               long l4) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = atom(type);
    e.xclient.format = 32;
    e.xclient.data.l[0] = l0;
    e.xclient.data.l[1] = l1;
    e.xclient.data.l[2] = l2;
    e.xclient.data.l[3] = l3;
    e.xclient.data.l[4] = l4;
    XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
}

void X11Windows::activate(Window w) {
    clientMessage(w, "_NET_ACTIVE_WINDOW", kSourcePager, CurrentTime);
    XFlush(display_);
}

void X11Windows::iconify(Window w) {
    XIconifyWindow(display_, w, DefaultScreen(display_));
    XFlush(display_);
}

void X11Windows::setMaximized(Window w, bool on) {
    clientMessage(w, "_NET_WM_STATE", on ? 1 : 0,
                  static_cast<long>(atom("_NET_WM_STATE_MAXIMIZED_VERT")),
                  static_cast<long>(atom("_NET_WM_STATE_MAXIMIZED_HORZ")), kSourcePager);
    XFlush(display_);
}

void X11Windows::moveResizeToBottom(Window w, Rect frame) {
    auto extents = cardinals(w, "_NET_FRAME_EXTENTS");
    extents.resize(4, 0);
    const long width = frame.width() - extents[0] - extents[1];
    const long height = frame.height() - extents[2] - extents[3];
    // North-west gravity: x and y place the frame's outer corner. Bits 8-11 say which of
    // x, y, width and height are given; the source is a pager.
    const long flags = NorthWestGravity | (0xF << 8) | (kSourcePager << 12);
    clientMessage(w, "_NET_MOVERESIZE_WINDOW", flags, frame.left, frame.top, std::max(width, 1L),
                  std::max(height, 1L));
    clientMessage(w, "_NET_RESTACK_WINDOW", kSourcePager, None, Below);
    XFlush(display_);
}

void X11Windows::close(Window w) {
    clientMessage(w, "_NET_CLOSE_WINDOW", CurrentTime, kSourcePager);
    XFlush(display_);
}

}  // namespace quorvin::x11
