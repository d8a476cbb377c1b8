#include "Fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/steps/ScriptFormat.h"

namespace quorvin::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "quorvin-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void writeFile(const std::string& path, const std::string& content) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool fileExists(const std::string& path) {
    return fs::exists(path);
}

int RecordingCollaborators::count(const std::string& what) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), what));
}

ProgramTest::ProgramTest(bool withPlayback, bool desktopTellsInput, Internet* internet,
                         KeyGrabs* grabs)
    : sim(dir.path(), desktopTellsInput),
      graph(Platform{sim.loop, sim.dialogs, sim.system, sim.hooks}, dir.path(),
            withPlayback ? &sim.desktop : nullptr, others, &others, {}, internet, grabs),
      program(graph.program),
      hooks(graph.hooks),
      startup(graph.startup) {}

std::string ProgramTest::row(int r) const {
    const Step& s = program.steps.at(r);
    return script::formatLine(s, 0).replace(s.checked ? 7 : 8, 1, s.cells[ColNumber]);
}

std::vector<std::string> ProgramTest::rows() const {
    std::vector<std::string> out;
    for (int r = 0; r < program.steps.count(); ++r) out.push_back(row(r));
    return out;
}

void ProgramTest::addRow(const std::vector<std::string>& cells, bool checked,
                         const std::string& tag) {
    Step s = defaultStep();
    s.cells[ColNumber] = std::to_string(program.steps.count() + 1);
    for (std::size_t i = 0; i < cells.size(); ++i) s.cells[i + 1] = cells[i];
    s.checked = checked;
    s.tag = tag;
    program.steps.append(s);
}

std::string ProgramTest::errorLog() const {
    return readFile(dir.file("Error.log"));
}

}  // namespace quorvin::test
