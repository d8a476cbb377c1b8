// Any bytes as Data.dat: reading never crashes or hangs, and whatever was read is saved and
// read back exactly, so that no later start loses a row.
#include <cstdio>
#include <fstream>

#include "core/steps/ScriptFormat.h"

#include "FuzzHarness.h"

using namespace quorvin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SimProgram p;
    const std::string path = p.program.info.autosavePath;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << fuzz::asText(data, size);
    p.program.store.loadSteps("", false);
    std::vector<Step> read;
    bool exact = true;
    for (int r = 0; r < p.program.steps.count(); ++r) {
        Step s = p.program.steps.at(r);
        s.tag = "";  // saved rows count as edited
        p.program.steps.setTag(r, "");
        exact = exact && script::roundTrips(s);
        read.push_back(s);
    }
    if (read.empty()) return 0;
    std::remove((path + ".bak").c_str());
    fuzz::require(p.program.store.saveSteps(false));
    // What cannot be written back as it was read is kept whole beside it first.
    if (!exact) {
        fuzz::require(std::ifstream(path + ".bak").good());
        return 0;
    }
    p.program.steps.clear();
    fuzz::require(p.program.store.loadSteps("", false));
    fuzz::require(p.program.steps.count() == static_cast<int>(read.size()));
    for (int r = 0; r < p.program.steps.count(); ++r) {
        const Step& back = p.program.steps.at(r);
        fuzz::require(back.checked == read[static_cast<std::size_t>(r)].checked);
        for (int c = ColX; c < kColumnCount; ++c)
            fuzz::require(back.cells[c] == read[static_cast<std::size_t>(r)].cells[c]);
    }
    return 0;
}
