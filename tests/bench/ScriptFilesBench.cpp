// Figures for the autosave file with the largest list the program holds: writing it,
// reading it back, and the removal of untouched rows before a save.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "core/startup/Collaborators.h"
#include "core/base/FileIO.h"
#include "core/startup/Program.h"
#include "platform/sim/SimPlatform.h"

using namespace quorvin;

namespace {

struct Bench {
    Bench()
        : folder(makeFolder()),
          sim(folder),
          program(Platform{sim.loop, sim.dialogs, sim.system, sim.hooks},
                  ProgramInfo::forFolder(folder)) {}
    ~Bench() { std::filesystem::remove_all(folder); }
    static std::string makeFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quorvin-bench-XXXXXX").string();
        return mkdtemp(pattern.data());
    }
    void fill(bool everyOtherUntouched) {
        program.steps.clear();
        for (int i = 0; i < StepList::kMaxRows; ++i) {
            Step s = defaultStep();
            s.cells = {std::to_string(i + 1), "512", "384", "Left Click", "%cv$c", "0", "1", "0"};
            s.checked = true;
            if (everyOtherUntouched && i % 2) s.tag = kTagNew;
            program.steps.append(s);
        }
    }
    std::string folder;
    sim::SimPlatform sim;
    Program program;
};

void BM_SaveData32767(benchmark::State& state) {
    Bench b;
    b.fill(false);
    for (auto _ : state) benchmark::DoNotOptimize(b.program.store.saveSteps(false));
}

void BM_ReadData32767(benchmark::State& state) {
    Bench b;
    b.fill(false);
    b.program.store.saveSteps(false);
    for (auto _ : state) {
        b.program.steps.clear();
        benchmark::DoNotOptimize(b.program.store.loadSteps("", false));
    }
}

// The peer: the same file's bytes read and split into lines and fields, each a string.
void BM_PlainSplit32767(benchmark::State& state) {
    Bench b;
    b.fill(false);
    b.program.store.saveSteps(false);
    for (auto _ : state) {
        const auto content = fileio::readAll(b.program.info.autosavePath);
        std::vector<std::vector<std::string>> rows;
        rows.reserve(StepList::kMaxRows);
        std::string_view rest = *content;
        while (!rest.empty()) {
            auto end = rest.find('\n');
            if (end == std::string_view::npos) end = rest.size();
            std::string_view line = rest.substr(0, end);
            rest.remove_prefix(std::min(end + 1, rest.size()));
            std::vector<std::string> fields;
            for (std::size_t start = 0;;) {
                const auto at = line.find("||", start);
                fields.emplace_back(
                    line.substr(start, at == std::string_view::npos ? at : at - start));
                if (at == std::string_view::npos) break;
                start = at + 2;
            }
            rows.push_back(std::move(fields));
        }
        benchmark::DoNotOptimize(rows);
    }
}

void BM_SaveRemovingUntouched(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        state.PauseTiming();
        b.fill(true);
        state.ResumeTiming();
        benchmark::DoNotOptimize(b.program.store.saveSteps(true));
    }
}

}  // namespace

BENCHMARK(BM_SaveData32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadData32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSplit32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveRemovingUntouched)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
