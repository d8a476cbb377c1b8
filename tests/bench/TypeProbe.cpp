// Types a text file into the focused window through the x11 back end, or makes a number of
// pointer moves, and prints the rate:
//   quorvin-type-probe type <file>     characters per second
//   quorvin-type-probe move <count>    pointer moves per second
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Program.h"
#include "platform/sim/SimPlatform.h"
#include "platform/x11/X11Desktop.h"
#include "playback/Playback.h"

using namespace quorvin;
using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s type <file> | move <count>\n", argv[0]);
        return 2;
    }
    auto desktop = X11Desktop::open();
    if (!desktop) return 1;
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quorvin-probe-XXXXXX").string();
    const std::string folder = mkdtemp(pattern.data());
    sim::SimPlatform sim(folder);  // time and dialogs only: the desktop is the real one
    Program program(Platform{sim.loop, sim.dialogs, sim.system, sim.hooks},
                    ProgramInfo::forFolder(folder));
    Playback playback(program, *desktop);
    const auto start = Clock::now();
    double count = 0;
    if (std::strcmp(argv[1], "type") == 0) {
        std::ifstream in(argv[2], std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        playback.keys.keyType(text.str());
        count = static_cast<double>(text.str().size());
    } else {
        const int moves = std::atoi(argv[2]);
        for (int i = 0; i < moves; ++i) {
            desktop->mouseEvent(MouseFlag::Move | MouseFlag::AbsoluteMove, (i * 97) % 65536,
                                (i * 61) % 65536);
        }
        count = moves;
    }
    desktop->cursorPos();  // a round trip: everything sent has been handled by the server
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("%.0f\n", count / seconds);
    std::filesystem::remove_all(folder);
    return 0;
}
