// Each feature that needs something of the desktop beyond sending input, on a simulated
// desktop that has every capability and on one that lacks the feature's: the feature works on
// the first; on the second it is not offered, the status bar says why, and the desktop is
// never asked what it cannot tell (the sim desktop fails the test if it is).
#include <memory>
#include <optional>

#include "Fixture.h"
#include "platform/VirtualKeys.h"
#include "playback/Playback.h"

namespace quorvin::test {
namespace {

/// The program with its playback over a simulated desktop that may lack one capability.
struct Desk {
    explicit Desk(std::optional<Capability> withheld) : sim(dir.path()) {
        if (withheld) sim.desktop.withhold(*withheld);
        writeFile(dir.file("Settings.ini"), "[MAIN]\r\nFirstRun=0\r\nGRepeat=0\r\n");
        graph =
            std::make_unique<ProgramGraph>(Platform{sim.loop, sim.dialogs, sim.system, sim.hooks},
                                           dir.path(), &sim.desktop, others, &others);
        program().settings.load();
    }
    Program& program() { return graph->program; }
    Playback& playback() { return *graph->playback; }
    /// A checked step that clicks nothing, with its text and a wait after it.
    void addStep(const std::string& additional, const std::string& secs = "0") {
        Step s = defaultStep();
        s.cells = {"1", "0", "0", "No Click", additional, "0", secs, "0"};
        s.checked = true;
        program().steps.append(s);
    }
    std::string message() { return program().panels.panel(Panel::Message); }

    TempDir dir;
    sim::SimPlatform sim;
    RecordingCollaborators others;
    std::unique_ptr<ProgramGraph> graph;
};

struct CapabilityCase {
    const char* name;
    Capability capability;
    const char* message;                 ///< what the status bar says without it
    std::function<void(Desk&)> use;      ///< the user reaches for the feature
    std::function<bool(Desk&)> offered;  ///< whether the feature did its work
};

void PrintTo(const CapabilityCase& c, std::ostream* out) {
    *out << c.name;
}

// F12 writes the pointer's position, which the panels follow, into the selected row.
void storePointer(Desk& d) {
    d.addStep("");
    d.program().steps.setSelected(0, true);
    d.sim.desktop.userMovePointer({321, 123});
    d.sim.loop.runFor(60);
    d.sim.desktop.userTapKey(vk::F12);
    d.sim.loop.runFor(100);
}

bool pointerStored(Desk& d) {
    return d.program().panels.panel(Panel::PointerX) == "321" &&
           d.program().steps.cell(0, ColX) == "321" && d.program().steps.cell(0, ColY) == "123";
}

// The stop key ends a run that would wait for 3 s, a second into it; F10 pauses it.
void stopWithTheKey(Desk& d) {
    d.addStep("", "3");
    d.sim.loop.at(500, [&d] { d.sim.desktop.userTapKey(vk::F10); });
    d.sim.loop.at(1000, [&d] { d.sim.desktop.userTapKey(vk::Escape); });
    d.playback().runner.start();
}

bool stoppedByTheKey(Desk& d) {
    return d.program().run.stoppedByKey && d.sim.dialogs.boxes().size() == 1 &&
           d.sim.loop.tickCount() < 3000;
}

WindowId calculator(Desk& d) {
    return d.sim.desktop.windows().back().id;
}

void minimizeByTitle(Desk& d) {
    d.sim.desktop.addWindow("Calculator", {200, 100, 500, 400});
    d.addStep("%winmin Calculator");
    d.playback().runner.start();
}

bool minimized(Desk& d) {
    return d.sim.desktop.window(calculator(d))->state == sim::SimWindow::State::Minimized &&
           d.program().run.windowsNotFound == 0;
}

void loadCapture(Desk& d) {
    d.sim.hooks.addLibrary(d.dir.file(InputHook::kLibraryName), {"MouseProc", "KeyProc"});
    d.graph->hooks.loadHookLibrary();
}

bool recordEnabled(Desk& d) {
    return d.program().runButtons.record().enabled;
}

// "é" is on no key of the US layout: it needs a key bound for it.
void typeAccented(Desk& d) {
    d.sim.desktop.clearTrace();
    d.playback().keys.type("a\u00e9b");
}

bool typedAccented(Desk& d) {
    for (const std::string& line : d.sim.desktop.traceLines()) {
        if (line.ends_with("char U+00E9")) return true;
    }
    return false;
}

const CapabilityCase kCases[] = {
    {"ReadPointer", Capability::ReadPointer, "This desktop cannot tell where the pointer is.",
     storePointer, pointerStored},
    {"GlobalKeyState", Capability::GlobalKeyState,
     "This desktop cannot watch the stop key or F10 to F12: press STOP to end a run.",
     stopWithTheKey, stoppedByTheKey},
    {"WindowsByTitle", Capability::WindowsByTitle, "This desktop cannot find windows by title.",
     minimizeByTitle, minimized},
    {"RawCapture", Capability::RawCapture,
     "This desktop cannot capture the mouse and the keys: RECORD is disabled.", loadCapture,
     recordEnabled},
    {"KeymapChanges", Capability::KeymapChanges,
     "This desktop cannot type characters that no key of the keyboard layout makes.", typeAccented,
     typedAccented},
};

class CapabilityTest : public ::testing::TestWithParam<CapabilityCase> {};

TEST_P(CapabilityTest, TheFeatureIsOfferedOnlyWhereTheDesktopCanServeIt) {
    const CapabilityCase& c = GetParam();
    Desk able(std::nullopt);
    c.use(able);
    EXPECT_TRUE(c.offered(able));
    EXPECT_NE(able.message(), c.message);

    Desk unable(c.capability);
    c.use(unable);
    EXPECT_FALSE(c.offered(unable));
    EXPECT_EQ(unable.message(), c.message);
    EXPECT_EQ(readFile(unable.dir.file("Error.log")), "");  // nothing asked of it failed
}

INSTANTIATE_TEST_SUITE_P(EachCapability, CapabilityTest, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(CapabilitiesTest, EveryCapabilityCanBeTakenAwayAlone) {
    for (Capability c : kCapabilities) {
        const Capabilities without = Capabilities::all().without(c);
        EXPECT_FALSE(without.has(c));
        for (Capability other : kCapabilities) {
            if (other != c) {
                EXPECT_TRUE(without.has(other));
            }
        }
    }
}

TEST(CapabilitiesTest, TheSimDesktopHasEveryOneUntilOneIsWithheld) {
    sim::SimEventLoop loop;
    sim::SimDesktop desktop(loop);
    EXPECT_EQ(desktop.capabilities(), Capabilities::all());
    desktop.withhold(Capability::WindowsByTitle);
    EXPECT_EQ(desktop.capabilities(), Capabilities::all().without(Capability::WindowsByTitle));
    EXPECT_THROW(desktop.findWindow("Calculator"), std::logic_error);
}

}  // namespace
}  // namespace quorvin::test
