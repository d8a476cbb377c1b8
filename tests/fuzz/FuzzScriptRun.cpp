// Any bytes as a script, played on the simulated desktop for up to a minute of virtual time:
// the run ends, the window is given back, and nothing stays held.
#include <fstream>

#include "FuzzHarness.h"
#include "core/base/Text.h"

using namespace quorvin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SimProgram p;
    std::ofstream(p.program.info.settingsPath, std::ios::trunc)
        << "[MAIN]\r\nFirstRun=0\r\nGRepeat=0\r\n";
    p.program.settings.load();
    std::ofstream(p.program.info.autosavePath, std::ios::binary | std::ios::trunc)
        << fuzz::asText(data, size);
    p.program.store.loadSteps("", false);
    // Steps with no delay take no virtual time: keep their repetitions few.
    for (int r = 0; r < p.program.steps.count(); ++r) {
        const std::string& repeat = p.program.steps.cell(r, ColRepeat);
        if (text::leadingNumber(repeat) > 3 ||
            text::toLower(repeat).find("rnd") != std::string::npos)
            p.program.steps.setCell(r, ColRepeat, "3");
    }
    p.sim.loop.at(60000, [&] { p.playback.runner.stop(); });
    p.playback.runner.start();
    fuzz::require(!p.playback.runner.running());
    fuzz::require(p.program.runButtons.start().enabled);
    fuzz::require(p.sim.desktop.keysHeld().empty());
    fuzz::require(!p.sim.desktop.leftButtonDown() && !p.sim.desktop.rightButtonDown());
    return 0;
}
