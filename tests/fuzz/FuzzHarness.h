#pragma once

// What the fuzz targets share: a data folder of their own for the whole process, and the
// program over the simulated desktop in it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/ProgramGraph.h"
#include "platform/sim/SimPlatform.h"

namespace quorvin::fuzz {

/// A folder made once per process under the temporary folder.
inline const std::string& scratchFolder() {
    static const std::string folder = [] {
        std::string pattern = "/tmp/quorvin-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern.data());
        if (!made) std::abort();
        return std::string(made);
    }();
    return folder;
}

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The program with its playback, fresh for one input; internet is what the update check
/// reads from (none: every check finds nothing).
struct SimProgram {
    explicit SimProgram(Internet* internet = nullptr)
        : sim(scratchFolder()),
          graph(Platform{sim.loop, sim.dialogs, sim.system, sim.hooks}, scratchFolder(),
                &sim.desktop, panels, nullptr, {}, internet),
          program(graph.program),
          playback(*graph.playback) {}

    sim::SimPlatform sim;
    NoStartupPanels panels;
    ProgramGraph graph;
    Program& program;
    Playback& playback;
};

/// Stops the process when the check fails: libFuzzer keeps the input as a finding.
inline void require(bool ok) {
    if (!ok) std::abort();
}

}  // namespace quorvin::fuzz
