#include "PlaybackFixture.h"

#include <sstream>

#include "CaptureLibrary.h"

namespace quorvin::test {

std::string PlaybackTest::keys() const {
    std::string out;
    for (const auto& e : sim.desktop.trace()) {
        if (e.what.rfind("key ", 0) != 0) continue;
        std::istringstream in(e.what.substr(4));
        std::string vk, direction;
        in >> vk >> direction;
        if (!out.empty()) out += ' ';
        out += vk + (direction == "down" ? "+" : "-");
    }
    return out;
}

std::string PlaybackTest::buttons() const {
    std::string out;
    for (const auto& e : sim.desktop.trace()) {
        if (e.what.rfind("mouse ", 0) != 0 || e.what.find("0x8001") != std::string::npos) continue;
        if (!out.empty()) out += ' ';
        out += std::to_string(e.time) + ":" + e.what.substr(6, e.what.find(' ', 6) - 6);
    }
    return out;
}

void PlaybackTest::loadCaptureLibrary() {
    sim.hooks.addRealLibrary(data(InputHook::kLibraryName),
                             {{"MouseProc", reinterpret_cast<void*>(&MouseProc)},
                              {"KeyProc", reinterpret_cast<void*>(&KeyProc)},
                              {"InitMouse", reinterpret_cast<void*>(&InitMouse)},
                              {"InitKeys", reinterpret_cast<void*>(&InitKeys)}});
    hooks.loadHookLibrary();
}

std::string tap(int vk) {
    return std::to_string(vk) + "+ " + std::to_string(vk) + "-";
}

std::string shifted(int vk) {
    return "16+ " + tap(vk) + " 16-";
}

}  // namespace quorvin::test
