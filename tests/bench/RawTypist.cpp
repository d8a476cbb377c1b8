// A raw XTest client typing a text of printable ASCII and line feeds on the layout's first
// group, the peer and the limit for the typing benchmarks:
//   quorvin-raw-typist <text file> [spacing ms]
// A character is the key whose first or second level has it (Shift held for the second); a
// line feed is Return. With no spacing every key goes out in one batch (the fastest any
// client types); with a spacing each key is flushed on its own and the next follows that
// many ms later. Characters no key has are left out.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

struct Key {
    KeyCode code = 0;
    bool shift = false;
};

Key keyOf(Display* d, char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (c != '\n' && (byte < 0x20 || byte > 0x7e)) return {};
    const KeySym sym = c == '\n' ? XK_Return : static_cast<KeySym>(byte);
    const KeyCode code = XKeysymToKeycode(d, sym);
    if (code == 0) return {};
    if (XkbKeycodeToKeysym(d, code, 0, 0) == sym) return {code, false};
    if (XkbKeycodeToKeysym(d, code, 0, 1) == sym) return {code, true};
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s text-file [spacing-ms]\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const int spacing = argc > 2 ? std::atoi(argv[2]) : 0;
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 1;
    const KeyCode shift = XKeysymToKeycode(d, XK_Shift_L);
    Key keys[256];
    for (int c = 0; c < 256; ++c) keys[c] = keyOf(d, static_cast<char>(c));
    for (char c : text) {
        const Key k = keys[static_cast<unsigned char>(c)];
        if (k.code == 0) continue;
        if (k.shift) XTestFakeKeyEvent(d, shift, True, CurrentTime);
        XTestFakeKeyEvent(d, k.code, True, CurrentTime);
        XTestFakeKeyEvent(d, k.code, False, CurrentTime);
        if (k.shift) XTestFakeKeyEvent(d, shift, False, CurrentTime);
        if (spacing > 0) {
            XFlush(d);
            std::this_thread::sleep_for(std::chrono::milliseconds(spacing));
        }
    }
    XSync(d, False);
    XCloseDisplay(d);
    return 0;
}
