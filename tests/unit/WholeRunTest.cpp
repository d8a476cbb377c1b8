// Whole scripts played on the simulated desktop, each against the trace it must give, event
// for event with its virtual time: typing, clicks, window commands and smooth travel. A
// change that is meant to leave playback as it is must leave these traces as they are.
#include <fstream>

#include "PlaybackFixture.h"
#include "core/Text.h"

namespace quorvin::test {
namespace {

struct WholeRun {
    const char* name;
    const char* settings;
};

class WholeRunTest : public PlaybackTest, public ::testing::WithParamInterface<WholeRun> {};

std::string fixture(const std::string& name) {
    return std::string(QUORVIN_FIXTURES) + "/runs/" + name;
}

TEST_P(WholeRunTest, PlaysItsScriptAsItsTraceSays) {
    const WholeRun& run = GetParam();
    writeFile(data("Settings.ini"),
              std::string("[MAIN]\r\nFirstRun=0\r\nGRepeat=0\r\n") + run.settings);
    program.settings.load();
    sim.desktop.addWindow("Notepad", {200, 100, 600, 400});
    ASSERT_TRUE(program.store.loadSteps(fixture(std::string(run.name) + ".qvs"), false));
    sim.desktop.clearTrace();
    start();
    const std::string trace = text::join(sim.desktop.traceLines(), "\n") + "\n";
    const std::string expectedPath = fixture(std::string(run.name) + ".trace");
    if (std::getenv("QUORVIN_WRITE_TRACES")) std::ofstream(expectedPath, std::ios::binary) << trace;
    EXPECT_EQ(trace, readFile(expectedPath));
}

INSTANTIATE_TEST_SUITE_P(Scripts, WholeRunTest,
                         ::testing::Values(WholeRun{"typing-and-clicks", ""},
                                           WholeRun{"window-commands", ""},
                                           WholeRun{"smooth-pointer", "SmoothPointer=1\r\n"}),
                         [](const auto& c) {
                             std::string n = c.param.name;
                             for (char& ch : n)
                                 if (ch == '-') ch = '_';
                             return n;
                         });

}  // namespace
}  // namespace quorvin::test
