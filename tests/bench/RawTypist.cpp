// A raw XTest client typing a text of lowercase letters, digits and blanks, the peer and the
// limit for the benchmarks of other programs' typing:
//   quorvin-raw-typist <text file> [spacing ms]
// With no spacing every key goes out in one batch (the fastest any client types); with a
// spacing each key is flushed on its own and the next follows that many ms later.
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

KeySym keysymOf(char c) {
    if (c == ' ') return XK_space;
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return static_cast<KeySym>(c);
    return NoSymbol;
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
    for (char c : text) {
        const KeySym sym = keysymOf(c);
        if (sym == NoSymbol) continue;
        const KeyCode code = XKeysymToKeycode(d, sym);
        XTestFakeKeyEvent(d, code, True, CurrentTime);
        XTestFakeKeyEvent(d, code, False, CurrentTime);
        if (spacing > 0) {
            XFlush(d);
            std::this_thread::sleep_for(std::chrono::milliseconds(spacing));
        }
    }
    XSync(d, False);
    XCloseDisplay(d);
    return 0;
}
