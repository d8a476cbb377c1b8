#include <map>
#include <set>

#include "PlaybackFixture.h"
#include "platform/VirtualKeys.h"
#include "playback/ScriptHotKeys.h"
#include "ui/tray/TrayChoice.h"

namespace quorvin::test {
namespace {

constexpr int kF5 = 0x74, kF6 = 0x75;

/// Grabs as a desktop would make them, with combinations another program holds; the test
/// presses a grabbed combination by its id.
class FakeGrabs : public KeyGrabs {
  public:
    GrabResult grab(int id, const KeyCombo& combo) override {
        if (taken.count(combo.key)) return GrabResult::Taken;
        grabbed[id] = combo;
        return GrabResult::Grabbed;
    }
    void ungrab(int id) override { grabbed.erase(id); }
    void setListener(std::function<void(int, bool)> l) override { listener = std::move(l); }

    std::map<int, KeyCombo> grabbed;
    std::set<int> taken;  ///< keys whose every combination another program holds
    std::function<void(int, bool)> listener;
};

/// Made before the program that grabs through them.
struct WithGrabs {
    FakeGrabs grabs;
};

class ScriptHotKeysTest : public WithGrabs, public PlaybackTest {
  protected:
    ScriptHotKeysTest() : PlaybackTest(false, &grabs), hotKeys(*graph.scriptHotKeys) {}

    /// A script file of the lines; returns its path.
    std::string script(const std::string& name, const std::string& lines) {
        writeFile(data(name), lines);
        return data(name);
    }
    /// The user presses the hot key of the binding at atMs (its modifiers first) and lets go
    /// of it heldMs later (its key first, the modifiers modsHeldMs after the press).
    void userPress(int id, std::int64_t atMs, std::int64_t heldMs = 30,
                   std::int64_t modsHeldMs = 30) {
        sim.loop.at(atMs, [this, id] {
            const KeyCombo c = grabs.grabbed.at(id);
            for (int m : modifiers(c)) sim.desktop.userKeyDown(m);
            sim.desktop.userKeyDown(c.key);
            grabs.listener(id, true);
        });
        sim.loop.at(atMs + heldMs, [this, id] {
            sim.desktop.userKeyUp(grabs.grabbed.at(id).key);
            grabs.listener(id, false);
        });
        sim.loop.at(atMs + modsHeldMs, [this, id] {
            for (int m : modifiers(grabs.grabbed.at(id))) sim.desktop.userKeyUp(m);
        });
    }
    static std::vector<int> modifiers(const KeyCombo& c) {
        std::vector<int> out;
        if (c.ctrl) out.push_back(vk::Control);
        if (c.alt) out.push_back(vk::Menu);
        if (c.shift) out.push_back(vk::Shift);
        return out;
    }
    static Binding binding(int key, const std::string& path, BindingPlay play = BindingPlay::Passes,
                           int passes = 1, bool ctrl = false) {
        return Binding{KeyCombo{key, ctrl, false, false, false}, path, play, passes};
    }
    /// The virtual times of the trace's events.
    std::vector<std::int64_t> times() const {
        std::vector<std::int64_t> out;
        for (const auto& e : sim.desktop.trace()) out.push_back(e.time);
        return out;
    }

    ScriptHotKeys& hotKeys;
};

// One step: a left click at x,y, typing the text, then a wait of secs.
std::string clickLine(int x, int y, const std::string& text = "", int secs = 0) {
    return "True|||1||" + std::to_string(x) + "||" + std::to_string(y) + "||Left Click||" + text +
           "||0||" + std::to_string(secs) + "||0\r\n";
}

TEST_F(ScriptHotKeysTest, AHotKeyPlaysItsFileAndLeavesTheWindowsListAlone) {
    addRow({"10", "20", "Right Click", "x", "0", "0", "0"});
    program.steps.setSelected(0, false);
    writeFile(data("Data.dat"), "True|||1||10||20||Right Click||x||0||0||0\r\n");
    const auto windowRows = rows();
    hotKeys.bind({binding(kF5, script("one.txt", clickLine(300, 200, "a")))});
    userPress(0, 100);
    sim.loop.runFor(1000);
    // Released at 130: the poll at 140 is the first to see the keys up.
    EXPECT_EQ(buttons(), "140:0x6");
    EXPECT_EQ(keys(), tap(65));
    EXPECT_EQ(sim.desktop.cursorPos(), (Point{300, 200}));
    EXPECT_EQ(rows(), windowRows);
    EXPECT_FALSE(program.steps.at(0).selected);
    EXPECT_EQ(readFile(data("Data.dat")), "True|||1||10||20||Right Click||x||0||0||0\r\n");
    EXPECT_EQ(program.panels.panel(Panel::StepCounter), "");
    EXPECT_FALSE(playback.runner.running());
    EXPECT_EQ(program.mode.mode(), Mode::Idle);
    EXPECT_TRUE(sim.desktop.takenKeys().empty());  // the stop key is given back
}

TEST_F(ScriptHotKeysTest, NothingIsSentBeforeTheUserLetsGoOfCtrl) {
    hotKeys.bind(
        {binding(kF5, script("ab.txt", clickLine(5, 5, "ab")), BindingPlay::Passes, 1, true)});
    userPress(0, 100, 30, 1234);  // Ctrl stays down until 1334
    userPress(0, 500, 30, 834);   // a second press while the first waits: ignored
    sim.loop.runFor(3000);
    EXPECT_EQ(keys(), tap(65) + " " + tap(66));
    ASSERT_FALSE(times().empty());
    EXPECT_EQ(times().front(), 1340);  // the first poll after Ctrl went up
    EXPECT_EQ(buttons(), "1340:0x6");
}

TEST_F(ScriptHotKeysTest, KeysHeldPastTheLimitPlayNothingAndSaySo) {
    hotKeys.bind(
        {binding(kF5, script("a.txt", clickLine(5, 5, "a")), BindingPlay::Passes, 1, true)});
    userPress(0, 100, 30, 5000);
    sim.loop.runFor(8000);
    EXPECT_TRUE(sim.desktop.trace().empty());
    EXPECT_NE(errorLog().find("was held down for 3 seconds: its script did not play."),
              std::string::npos);
    // The hot key works again once the keys are up.
    userPress(0, 9000);
    sim.loop.runFor(2000);
    EXPECT_EQ(keys(), tap(65));
}

TEST_F(ScriptHotKeysTest, PassesPlayTheirCountAndToggleRepeatsUntilPressedAgain) {
    const std::string path = script("wait.txt", clickLine(1, 1, "", 1));
    hotKeys.bind(
        {binding(kF5, path, BindingPlay::Passes, 3), binding(kF6, path, BindingPlay::Toggle)});
    userPress(0, 100);
    userPress(0, 1500);  // a Passes hot key does not stop its run
    sim.loop.runFor(5000);
    EXPECT_EQ(buttons(), "140:0x6 1140:0x6 2140:0x6");
    sim.desktop.clearTrace();
    userPress(1, 6000);
    userPress(1, 9500);  // the same Toggle hot key stops the run
    // Should it not, the stop key ends the run later, and the clicks show it.
    sim.loop.at(30000, [this] { sim.desktop.userTapKey(program.run.stopKey); });
    sim.loop.runFor(8000);
    EXPECT_EQ(buttons(), "6040:0x6 7040:0x6 8040:0x6 9040:0x6");
    EXPECT_FALSE(playback.runner.running());
    EXPECT_EQ(hotKeys.playing(), -1);
    EXPECT_FALSE(program.mode.repeat());
}

TEST_F(ScriptHotKeysTest, TheStopKeyEndsAToggleRun) {
    hotKeys.bind({binding(kF6, script("wait.txt", clickLine(1, 1, "", 1)), BindingPlay::Toggle)});
    userPress(0, 100);
    sim.loop.at(2500, [this] { sim.desktop.userTapKey(program.run.stopKey); });
    sim.loop.runFor(5000);
    EXPECT_EQ(buttons(), "140:0x6 1140:0x6 2140:0x6");
    EXPECT_FALSE(playback.runner.running());
}

TEST_F(ScriptHotKeysTest, PressesDuringARecordingOrAnotherRunDoNothing) {
    const std::string other = script("other.txt", clickLine(7, 7));
    hotKeys.bind({binding(kF5, script("wait.txt", clickLine(1, 1, "", 1)), BindingPlay::Passes, 2),
                  binding(kF6, other)});
    program.mode.startRecording("ESCAPE");
    userPress(1, 100);
    sim.loop.runFor(1000);
    EXPECT_TRUE(sim.desktop.trace().empty());
    program.mode.endRecording();

    userPress(0, 2000);
    userPress(1, 2500);  // during the other binding's run
    sim.loop.runFor(3000);
    EXPECT_EQ(buttons(), "2040:0x6 3040:0x6");
    EXPECT_EQ(sim.desktop.cursorPos(), (Point{1, 1}));

    // During the window's own run.
    sim.desktop.clearTrace();
    addRow({"40", "40", "Left Click", "", "0", "1", "0"});
    userPress(1, sim.loop.tickCount() + 300);
    const auto startedAt = sim.loop.tickCount();
    start();
    sim.loop.runFor(1000);
    EXPECT_EQ(buttons(), std::to_string(startedAt) + ":0x6");
    EXPECT_EQ(sim.desktop.cursorPos(), (Point{40, 40}));
}

TEST_F(ScriptHotKeysTest, AScriptThatCannotBeReadIsToldAndNothingPlays) {
    struct Case {
        std::string file, content, message;
    };
    const Case cases[] = {
        {"missing.txt", "", "Cannot read \"" + data("missing.txt") + "\"."},
        {"bad.txt", "not a step\r\n",
         "\"" + data("bad.txt") + "\" is not a script Quorvin can play: line 1 is not a step."},
        {"empty.txt", "",
         "\"" + data("empty.txt") + "\" is not a script Quorvin can play (no step could be read)."},
    };
    for (const auto& c : cases) {
        if (c.file != "missing.txt") writeFile(data(c.file), c.content);
        hotKeys.bind({binding(kF5, data(c.file))});
        userPress(0, sim.loop.tickCount() + 10);
        sim.loop.runFor(1000);
        EXPECT_TRUE(sim.desktop.trace().empty()) << c.file;
        EXPECT_EQ(program.panels.panel(Panel::Message), c.message);
        EXPECT_NE(errorLog().find(c.message), std::string::npos) << c.file;
        EXPECT_FALSE(hotKeys.waiting());
    }
}

TEST_F(ScriptHotKeysTest, BindingTellsWhatBecameOfEachGrabAndLetsOldOnesGo) {
    grabs.taken = {kF6};
    const std::string path = script("one.txt", clickLine(1, 1));
    EXPECT_EQ(
        hotKeys.bind({binding(kF5, path), binding(kF6, path), binding(vk::F9, path)}),
        (std::vector<GrabResult>{GrabResult::Grabbed, GrabResult::Taken, GrabResult::Grabbed}));
    EXPECT_EQ(grabs.grabbed.size(), 2u);
    EXPECT_EQ(hotKeys.bind({binding(vk::F9, path)}),
              (std::vector<GrabResult>{GrabResult::Grabbed}));
    ASSERT_EQ(grabs.grabbed.size(), 1u);
    EXPECT_EQ(grabs.grabbed.at(0).key, vk::F9);
}

TEST_F(ScriptHotKeysTest, AThousandTriggersMakeAThousandRunsAndHoldNothing) {
    hotKeys.bind({binding(kF5, script("shift.txt", clickLine(9, 9, "+a")))});
    // A run clicks, waits before typing, and types Shift and its keys: 200 ms a run.
    for (int i = 0; i < 1000; ++i) userPress(0, 100 + i * 300, 10, 10);
    sim.loop.runFor(100 + 1000 * 300 + 1000);
    int clicks = 0;
    for (const auto& e : sim.desktop.trace()) clicks += e.what.rfind("mouse 0x6", 0) == 0;
    EXPECT_EQ(clicks, 1000);
    EXPECT_TRUE(sim.desktop.keysHeld().empty());
    EXPECT_FALSE(sim.desktop.leftButtonDown());
    EXPECT_FALSE(sim.desktop.rightButtonDown());
    EXPECT_FALSE(playback.runner.running());
}

/// The tray's menu over the program's bindings and hot keys, with a tray to show it in.
class TrayChoiceTest : public ScriptHotKeysTest {
  protected:
    TrayChoiceTest()
        : tray(TrayChoice::Parts{program.bindings, &hotKeys, program.settings,
                                 program.platform.dialogs, program.status,
                                 [this] { return ending(); }},
               [this] { ++shown; }, [this] { ++quits; }) {
        tray.setTrayAvailable(true);
    }
    TrayItem item(TrayAction action, int index = -1) const {
        for (const TrayItem& i : tray.items()) {
            if (i.action == action && i.binding == index) return i;
        }
        ADD_FAILURE() << "no such item";
        return {};
    }
    std::size_t boxes() const { return sim.dialogs.boxes().size(); }

    TrayChoice tray;
    int shown = 0, quits = 0;
    std::function<bool()> ending = [] { return false; };
};

TEST_F(TrayChoiceTest, TheMenuListsEachBindingBetweenTheWindowAndThePause) {
    program.bindings.setAll({binding(kF5, data("one.txt")),
                             binding(kF6, data("sub/two.qvs"), BindingPlay::Toggle, 1, true)});
    const std::vector<TrayItem> expected{
        {"Show Quorvin", TrayAction::ShowWindow},
        {"F5  one.txt", TrayAction::PlayBinding, 0},
        {"Ctrl+F6  two.qvs", TrayAction::PlayBinding, 1},
        {"Pause hot keys", TrayAction::PauseHotKeys, -1, true, false},
        {"Quit", TrayAction::Quit},
    };
    EXPECT_EQ(tray.items(), expected);
    tray.choose(item(TrayAction::ShowWindow));
    tray.choose(item(TrayAction::Quit));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(quits, 1);
}

TEST_F(TrayChoiceTest, WhilePausedNoHotKeyPlaysAndAWaitingScriptIsDropped) {
    program.bindings.setAll({binding(kF5, script("a.txt", clickLine(5, 5, "a")),
                                     BindingPlay::Passes, 1, true)});
    tray.choose(item(TrayAction::PauseHotKeys));
    EXPECT_TRUE(hotKeys.paused());
    EXPECT_TRUE(item(TrayAction::PauseHotKeys).checked);
    userPress(0, 100);
    sim.loop.runFor(1000);
    EXPECT_TRUE(sim.desktop.trace().empty());
    // Paused while the script waits for Ctrl's release: it does not play either.
    tray.choose(item(TrayAction::PauseHotKeys));
    EXPECT_FALSE(hotKeys.paused());
    userPress(0, 2000, 30, 500);
    sim.loop.at(2200, [this] { tray.choose(item(TrayAction::PauseHotKeys)); });
    sim.loop.runFor(2000);
    EXPECT_TRUE(sim.desktop.trace().empty());
    EXPECT_FALSE(hotKeys.waiting());
    tray.choose(item(TrayAction::PauseHotKeys));
    userPress(0, 5000);
    sim.loop.runFor(3000);
    EXPECT_EQ(keys(), tap(65));
}

TEST_F(TrayChoiceTest, AClickPlaysTheScriptAtOnceEvenWhilePaused) {
    program.bindings.setAll({binding(kF5, script("one.txt", clickLine(1, 1))),
                             binding(kF6, script("two.txt", clickLine(300, 200, "b")),
                                     BindingPlay::Passes, 2)});
    tray.choose(item(TrayAction::PauseHotKeys));
    sim.loop.at(100, [this] { tray.choose(item(TrayAction::PlayBinding, 1)); });
    sim.loop.runFor(3000);
    EXPECT_EQ(buttons(), "100:0x6 300:0x6");
    EXPECT_EQ(keys(), tap(66) + " " + tap(66));
    EXPECT_EQ(sim.desktop.cursorPos(), (Point{300, 200}));
    EXPECT_FALSE(playback.runner.running());
    // During a recording a click plays nothing, as a hot key's press.
    sim.desktop.clearTrace();
    program.mode.startRecording("ESCAPE");
    tray.choose(item(TrayAction::PlayBinding, 0));
    sim.loop.runFor(1000);
    EXPECT_TRUE(sim.desktop.trace().empty());
}

TEST_F(TrayChoiceTest, TheCloseQuestionIsAskedOnceAndTheAnswerKept) {
    for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
        program.settings.write(TrayChoice::kCloseToTrayKey, "");
        const auto before = boxes();
        program.bindings.setAll({});
        EXPECT_FALSE(tray.closeToTray());  // nothing bound: the window closes, unasked
        program.bindings.setAll({binding(kF5, data("one.txt"))});
        sim.dialogs.answer(answer);
        const bool yes = answer == MessageAnswer::Yes;
        EXPECT_EQ(tray.closeToTray(), yes);
        EXPECT_EQ(tray.closeToTray(), yes);  // not asked again
        ASSERT_EQ(boxes(), before + 1);
        EXPECT_EQ(sim.dialogs.boxes().back().text,
                  "Keep Quorvin running in the tray, so that its hot keys still play their "
                  "scripts?");
        EXPECT_EQ(sim.dialogs.boxes().back().buttons, MessageButtons::YesNo);
        EXPECT_EQ(program.settings.read(TrayChoice::kCloseToTrayKey), yes ? "1" : "0");
    }
}

TEST_F(TrayChoiceTest, AnEndFromOutsideClosesAndKeepsNoAnswer) {
    program.bindings.setAll({binding(kF5, data("one.txt"))});
    program.settings.write(TrayChoice::kCloseToTrayKey, "1");
    ending = [] { return true; };
    EXPECT_FALSE(tray.closeToTray());
    EXPECT_TRUE(sim.dialogs.boxes().empty());
    // The signal comes while the question is open: the box's answer is not kept.
    program.settings.write(TrayChoice::kCloseToTrayKey, "");
    int asked = 0;
    ending = [&asked] { return asked++ > 0; };
    sim.dialogs.answer(MessageAnswer::No);
    EXPECT_FALSE(tray.closeToTray());
    EXPECT_EQ(sim.dialogs.boxes().size(), 1u);
    EXPECT_EQ(program.settings.read(TrayChoice::kCloseToTrayKey), "");
}

TEST_F(TrayChoiceTest, WithoutATrayTheWindowStaysAndSaysSo) {
    program.bindings.setAll({binding(kF5, data("one.txt"))});
    program.settings.write(TrayChoice::kCloseToTrayKey, "1");
    tray.setTrayAvailable(false);
    EXPECT_FALSE(tray.closeToTray());
    EXPECT_FALSE(tray.startInTray());
    EXPECT_EQ(program.panels.panel(Panel::Message), TrayChoice::kNoTrayNotice);
    EXPECT_TRUE(sim.dialogs.boxes().empty());
    tray.setTrayAvailable(true);
    EXPECT_TRUE(tray.startInTray());
}

}  // namespace
}  // namespace quorvin::test
