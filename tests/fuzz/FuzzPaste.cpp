// Any clipboard text pasted into the list: refused whole, or every pasted step is saved to
// Data.dat and read back as it was pasted, so that the next start reads every row.
#include <cstdio>

#include "core/steps/ScriptFormat.h"

#include "FuzzHarness.h"

using namespace quorvin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SimProgram p;
    StepList& steps = p.program.steps;
    const int pasted = p.graph.commands.paste(std::string(fuzz::asText(data, size)));
    fuzz::require(steps.count() == pasted);
    if (pasted == 0) return 0;
    std::vector<Step> before;
    for (int r = 0; r < steps.count(); ++r) before.push_back(steps.at(r));
    const std::string path = p.program.info.autosavePath;
    std::remove(path.c_str());
    fuzz::require(p.program.store.saveSteps(false));
    steps.clear();
    fuzz::require(p.program.store.loadSteps("", false));
    fuzz::require(p.program.store.cutLine() == 0);
    fuzz::require(steps.count() == pasted);
    for (int r = 0; r < pasted; ++r) {
        const Step& back = steps.at(r);
        const Step& was = before[static_cast<std::size_t>(r)];
        fuzz::require(back.checked == was.checked);
        for (int c = ColX; c < kColumnCount; ++c) fuzz::require(back.cells[c] == was.cells[c]);
    }
    return 0;
}
