// Any text typed: nothing crashes, a run lets go of every key it pressed, and a text that the
// balance check has fixed is balanced.
#include "FuzzHarness.h"

using namespace quorvin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SimProgram p;
    const std::string text(fuzz::asText(data, size));
    p.playback.keys.type(text);
    p.playback.input.releaseAll();
    fuzz::require(p.sim.desktop.keysHeld().empty());
    const std::string fixed = p.playback.keys.balanceKeys(text, true);
    const auto boxes = p.sim.dialogs.boxes().size();
    fuzz::require(p.playback.keys.balanceKeys(fixed, false) == fixed);
    fuzz::require(p.sim.dialogs.boxes().size() == boxes);  // nothing left to report
    return 0;
}
