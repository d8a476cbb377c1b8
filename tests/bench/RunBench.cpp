// The run's own cost per step: the largest list of zero-delay "No Click" steps, played on the
// simulated desktop. The figure for 32767 steps is printed next to the one for 4096, so that
// a cost growing with the list shows as a per-step time that grows too.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "core/startup/Program.h"
#include "platform/sim/SimPlatform.h"
#include "playback/Playback.h"

using namespace quorvin;

namespace {

void BM_RunNoClickSteps(benchmark::State& state) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quorvin-bench-XXXXXX").string();
    const std::string folder = mkdtemp(pattern.data());
    {
        sim::SimPlatform sim(folder);
        Program program(Platform{sim.loop, sim.dialogs, sim.system, sim.hooks},
                        ProgramInfo::forFolder(folder));
        program.mode.setRepeat(false);
        Playback playback(program, sim.desktop);
        const int rows = static_cast<int>(state.range(0));
        for (int i = 0; i < rows; ++i) {
            Step s = defaultStep();
            s.cells[ColNumber] = std::to_string(i + 1);
            s.checked = true;
            program.steps.append(s);
        }
        for (auto _ : state) {
            sim.desktop.clearTrace();
            playback.runner.start();
        }
        state.counters["steps_per_s"] = benchmark::Counter(
            static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_RunNoClickSteps)->Arg(4096)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
