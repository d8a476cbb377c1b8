// Recording on the simulated desktop, with the capture library's real code between the
// user's raw input and the recorder.
#include <functional>
#include <set>
#include <stdexcept>

#include "CaptureLibrary.h"
#include "PlaybackFixture.h"
#include "core/steps/StepList.h"
#include "platform/VirtualKeys.h"

namespace quorvin::test {
namespace {

constexpr int kShift = 16, kF10 = 121, kF11 = 122, kReturn = 13, kBackspace = 8, kEscape = 27;

class RecorderTest : public PlaybackTest {
  protected:
    RecorderTest() : recorder(*graph.recorder) {
        loadCaptureLibrary();
        sim.desktop.setDoubleClickTime(500);
    }
    std::string library() const { return data(InputHook::kLibraryName); }

    // The user, at virtual times from now (ms).
    void raw(std::int64_t at, int kind, int code, int x = 0, int y = 0) {
        sim.loop.after(at, [this, kind, code, x, y] {
            sim.hooks.play(
                {kind, code, x, y, static_cast<std::uint32_t>(sim.loop.tickCount()), ""});
        });
    }
    void move(std::int64_t at, int x, int y) { raw(at, QV_RAW_MOTION, 0, x, y); }
    void press(std::int64_t at, int button, int x, int y) {
        raw(at, QV_RAW_BUTTON_PRESS, button, x, y);
    }
    void release(std::int64_t at, int button, int x, int y) {
        raw(at, QV_RAW_BUTTON_RELEASE, button, x, y);
    }
    void click(std::int64_t at, int x, int y, int button = 1) {
        press(at, button, x, y);
        release(at + 50, button, x, y);
    }
    void key(std::int64_t at, int vk, bool down) {
        raw(at, down ? QV_RAW_KEY_PRESS : QV_RAW_KEY_RELEASE, vk);
    }
    /// A key press with the text the system side found it typed.
    void press(std::int64_t at, int vk, const std::string& typed) {
        sim.loop.after(at, [this, vk, typed] {
            QvRawEvent e{
                QV_RAW_KEY_PRESS, vk, 0, 0, static_cast<std::uint32_t>(sim.loop.tickCount()), ""};
            typed.copy(e.text, sizeof e.text - 1);
            sim.hooks.play(e);
        });
    }
    void tap(std::int64_t at, int vk) {
        key(at, vk, true);
        key(at + 30, vk, false);
    }
    /// Starts, lets the scripted input play for ms, and ends as the stop key does.
    void record(std::int64_t ms) {
        recorder.toggleRecording();
        sim.loop.runFor(ms);
        recorder.toggleRecording();
    }
    /// The cells X, Y, Button, Additional, Mins, Secs, Repeat of a row, "|"-joined.
    std::string cells(int r) const {
        std::string out;
        for (int c = ColX; c <= ColRepeat; ++c)
            out += (c > ColX ? "|" : "") + program.steps.cell(r, c);
        return out;
    }
    /// cells() of every row.
    std::vector<std::string> allCells() const {
        std::vector<std::string> out;
        for (int r = 0; r < program.steps.count(); ++r) out.push_back(cells(r));
        return out;
    }
    /// The user's input of one case, scripted from now on.
    struct Case {
        const char* name;
        std::function<void()> input;
        std::vector<std::string> steps;  ///< allCells() after a recording of 5 s
    };
    void expectSteps(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            program.steps.clear();
            c.input();
            record(5000);
            EXPECT_EQ(allCells(), c.steps) << c.name;
        }
    }
    void addRows(int n) {
        for (int i = 0; i < n; ++i) addRow({"1", "1", "Left Click", "", "0", "1", "0"});
    }

    Recorder& recorder;
};

TEST_F(RecorderTest, AnEmptyListGetsOneRowPerActionAndLosesTheTrailingBlankRow) {
    click(1000, 100, 200);
    click(3000, 300, 400, 2);
    record(5000);
    ASSERT_EQ(program.steps.count(), 2);
    // Each delay runs from the previous step's completion: the click completes when the
    // double-click time is over after its release.
    EXPECT_EQ(cells(0), "100|200|Left Click||0|1.55|0");
    EXPECT_EQ(cells(1), "300|400|Right Click||0|2.00|0");
    EXPECT_TRUE(program.steps.at(0).selected);
    EXPECT_EQ(program.steps.focusRow(), 0);
    EXPECT_EQ(program.runButtons.record().caption, "RECORD");
    EXPECT_TRUE(program.controls.gridMultiSelect());
    EXPECT_EQ(sim.dialogs.boxTexts().back(), "Recording completed successfully.");
    EXPECT_EQ(program.panels.panel(Panel::TotalSteps), "2");
    EXPECT_NE(readFile(data("Data.dat")).find("||100||200||Left Click||"), std::string::npos);
}

TEST_F(RecorderTest, TheStartTellsTheKeysAndRestsTheControlsUntilTheEnd) {
    program.options.set(Option::EnterCompletesStep, true);
    recorder.toggleRecording();
    EXPECT_EQ(sim.dialogs.boxTexts().back(),
              "Press ESCAPE to stop recording.\r\nPress F11 to create a new step manually.\r\n"
              "Do not press F10\r\nPress Enter to create a new step (turned on by user).");
    EXPECT_EQ(program.runButtons.record().caption, "ESCAPE TO STOP");
    EXPECT_FALSE(program.runButtons.record().enabled || program.runButtons.start().enabled ||
                 program.controls.toolEnabledFor(ToolButton::Save));
    EXPECT_FALSE(program.controls.gridMultiSelect());
    EXPECT_TRUE(playback.timers.stopTimer().enabled());
    EXPECT_FALSE(playback.hotKeys.hotkeyTimer().enabled() ||
                 playback.hotKeys.shiftNextTimer().enabled());
    EXPECT_EQ(sim.desktop.takenKeys(), std::set<int>{vk::Escape});
    recorder.toggleRecording();
    EXPECT_TRUE(sim.desktop.takenKeys().empty());
    EXPECT_TRUE(program.runButtons.start().enabled && program.runButtons.record().enabled);
    EXPECT_FALSE(playback.timers.stopTimer().enabled());
    EXPECT_TRUE(playback.hotKeys.hotkeyTimer().enabled() &&
                playback.hotKeys.shiftNextTimer().enabled());
}

TEST_F(RecorderTest, ANewScriptAsksAboutTheOldOneAndNoDeletesIt) {
    addRows(3);
    program.store.saveSteps(false);
    sim.dialogs.answer(MessageAnswer::No);
    click(500, 10, 20);
    record(2000);
    EXPECT_EQ(sim.dialogs.boxes().front().text,
              "New script will be created.  Save current script?");
    EXPECT_EQ(sim.dialogs.boxes().front().buttons, MessageButtons::YesNoCancel);
    ASSERT_EQ(program.steps.count(), 1);
    EXPECT_EQ(cells(0), "10|20|Left Click||0|1.05|0");
}

TEST_F(RecorderTest, CancelStartsNoRecordingAndAnUntouchedListAsksNothing) {
    addRows(2);
    sim.dialogs.answer(MessageAnswer::Cancel);
    recorder.toggleRecording();
    EXPECT_EQ(program.runButtons.record().caption, "RECORD");
    EXPECT_EQ(program.steps.count(), 2);
    EXPECT_EQ(sim.dialogs.boxes().size(), 1u);

    TempDir other;
    program.steps.clear();
    addRow({"-1", "-1", "No Click", "", "0", "0", "0"}, true, kTagNew);
    recorder.toggleRecording();
    EXPECT_EQ(sim.dialogs.boxes().size(), 2u);  // only the start's notice
    EXPECT_EQ(program.runButtons.record().caption, "ESCAPE TO STOP");
    recorder.toggleRecording();
}

TEST_F(RecorderTest, FromTheSelectedStepOverwritesAndOffersToRemoveTheRest) {
    recorder.chooseMode(true);
    EXPECT_EQ(program.settings.read("RecMode"), "1");
    addRows(10);
    program.steps.setFocusRow(2);
    program.steps.setSelectedAll([](int r) { return r == 2; });
    for (int i = 0; i < 4; ++i) click(1000 + 1000 * i, 50 + i, 60);
    recorder.toggleRecording();
    for (int r = 2; r < 10; ++r) EXPECT_FALSE(program.steps.at(r).checked) << r;
    sim.loop.runFor(5000);
    EXPECT_EQ(program.steps.focusRow(), 6);
    recorder.toggleRecording();
    EXPECT_EQ(sim.dialogs.boxTexts()[1],
              "There are 4 steps that are not part of this recording.  They are disabled "
              "(unchecked).  Would you like to remove those steps?");
    ASSERT_EQ(program.steps.count(), 6);  // Yes removed rows 7 to 10
    for (int r = 2; r < 6; ++r) {
        EXPECT_TRUE(program.steps.at(r).checked);
        EXPECT_EQ(program.steps.cell(r, ColX), std::to_string(50 + r - 2));
    }
}

TEST_F(RecorderTest, StoppingAtOnceFromTheFirstRowGivesTheListBack) {
    recorder.chooseMode(true);
    addRows(5);
    program.steps.setFocusRow(0);
    record(100);
    EXPECT_EQ(program.steps.count(), 5);
    for (int r = 0; r < 5; ++r) EXPECT_TRUE(program.steps.at(r).checked);
    EXPECT_EQ(sim.dialogs.boxes().size(), 2u);  // no question
}

TEST_F(RecorderTest, TwoSlowClicksAtOnePlaceMergeIntoARepeat) {
    click(1000, 70, 80);
    click(3000, 70, 80);
    sim.dialogs.answer(MessageAnswer::Ok);  // the start's notice
    sim.dialogs.answer(MessageAnswer::No);  // keep the pending row
    record(5000);
    ASSERT_EQ(program.steps.count(), 2);
    EXPECT_EQ(cells(0), "70|80|Left Click||0|1.55|1");
    EXPECT_EQ(program.steps.cell(1, ColButton), "Left Click");  // the pending row, not blank
    EXPECT_EQ(sim.dialogs.boxTexts()[1],
              "There are 1 steps that are not part of this recording.  They are disabled "
              "(unchecked).  Would you like to remove those steps?");
}

TEST_F(RecorderTest, AMinuteBeforeTheFirstClickKeepsTheSecondApart) {
    click(61000, 70, 80);
    click(62000, 70, 80);
    record(64000);
    ASSERT_GE(program.steps.count(), 2);
    EXPECT_EQ(cells(0), "70|80|Left Click||1|1.55|0");
    EXPECT_EQ(cells(1), "70|80|Left Click||0|1.00|0");
}

TEST_F(RecorderTest, ADragGivesADownAndAnUpStep) {
    press(1000, 1, 100, 100);
    move(1100, 200, 150);
    move(1200, 300, 200);
    release(1300, 1, 300, 200);
    record(2000);
    ASSERT_EQ(program.steps.count(), 2);
    EXPECT_EQ(cells(0), "100|100|Left Down||0|1.30|0");
    EXPECT_EQ(cells(1), "300|200|Left Up||0|0.00|0");
}

TEST_F(RecorderTest, ADoubleClickGivesOneDoubleClickStep) {
    click(1000, 40, 40);
    click(1200, 41, 42);  // within the time and the distance: the library makes it double
    record(3000);
    ASSERT_EQ(program.steps.count(), 1);
    EXPECT_EQ(cells(0), "40|40|Left DblClick||0|1.20|0");
}

TEST_F(RecorderTest, AMoveDuringTheClickWaitMovesTheClick) {
    click(1000, 40, 40);
    move(1200, 90, 95);
    record(3000);
    ASSERT_EQ(program.steps.count(), 1);
    EXPECT_EQ(cells(0), "90|95|Left Click||0|1.55|0");
}

TEST_F(RecorderTest, EveryClickWaitsForASecondPressWithoutHoldingUpTheNext) {
    // The double-click time is 500 ms; a click is a press and its release 50 ms later.
    const auto tenClicks = [this](bool moveFirst) {
        for (int i = 0; i < 10; ++i) {
            // The pointer goes to each place just before the press, within the time of the
            // click before: the way there does not take that click along.
            if (moveFirst && i > 0) move(1000 + 250 * i - 10, 100 + 20 * i, 200);
            click(1000 + 250 * i, 100 + 20 * i, 200);
        }
    };
    std::vector<std::string> tenSteps{"100|200|Left Click||0|1.25|0"};
    for (int i = 1; i < 9; ++i)
        tenSteps.push_back(std::to_string(100 + 20 * i) + "|200|Left Click||0|0.25|0");
    tenSteps.push_back("280|200|Left Click||0|0.55|0");
    expectSteps({
        {"ten clicks 250 ms apart, each at its own place", [&] { tenClicks(false); }, tenSteps},
        {"the same with the pointer moved to each place", [&] { tenClicks(true); }, tenSteps},
        {"a click elsewhere within the time completes the first at once",
         [this] {
             click(1000, 100, 100);
             click(1100, 300, 300);
         },
         {"100|100|Left Click||0|1.10|0", "300|300|Left Click||0|0.55|0"}},
        {"a right click, then a left click at the same place within the time",
         [this] {
             click(1000, 100, 100, 2);
             click(1200, 100, 100, 1);
         },
         {"100|100|Right Click||0|1.20|0", "100|100|Left Click||0|0.55|0"}},
        {"a double click, then a click elsewhere after its time",
         [this] {
             click(1000, 40, 40);
             click(1200, 41, 42);
             click(2000, 300, 300);
         },
         {"40|40|Left DblClick||0|1.20|0", "300|300|Left Click||0|1.35|0"}},
        {"a third press within the double click's time is ignored, and its release",
         [this] {
             click(1000, 40, 40);
             click(1150, 40, 40);
             press(1300, 1, 40, 40);
             release(1700, 1, 40, 40);
         },
         {"40|40|Left DblClick||0|1.15|0"}},
        {"the second press of a double click held past the time makes no step",
         [this] {
             click(1000, 40, 40);
             press(1200, 1, 41, 42);
             release(1900, 1, 41, 42);
         },
         {"40|40|Left DblClick||0|1.20|0"}},
        {"ten clicks at one place 250 ms apart are five double clicks",
         [this] {
             for (int i = 0; i < 10; ++i) click(1000 + 250 * i, 40, 40);
         },
         {"40|40|Left DblClick||0|1.25|4"}},
        {"a move just before the time is over moves the click",
         [this] {
             click(1000, 40, 40);
             move(1549, 90, 95);
         },
         {"90|95|Left Click||0|1.55|0"}},
        {"a move when the time is over does not",
         [this] {
             click(1000, 40, 40);
             move(1550, 90, 95);
         },
         {"40|40|Left Click||0|1.55|0"}},
        {"a drag within a click's time",
         [this] {
             click(1000, 40, 40);
             press(1100, 1, 100, 100);
             release(1300, 1, 300, 200);
         },
         {"40|40|Left Click||0|1.10|0", "100|100|Left Down||0|0.20|0",
          "300|200|Left Up||0|0.00|0"}},
        {"a press off the screen within a click's time changes nothing",
         [this] {
             click(1000, 40, 40);
             press(1100, 1, -5, 10);
             release(1150, 1, -5, 10);
         },
         {"40|40|Left Click||0|1.55|0"}},
        {"F11 within a click's time completes the click",
         [this] {
             click(1000, 50, 50);
             tap(1200, kF11);
         },
         {"50|50|Left Click||0|1.23|0"}},
    });
}

TEST_F(RecorderTest, NineThousandClicksOneMillisecondApartAreEachTheirOwnStep) {
    // One event every millisecond: a press, its release, the next press at another place.
    constexpr int kClicks = 9000;
    const auto place = [](int i) {
        return std::to_string(10 + 10 * (i % 100)) + "|" + std::to_string(10 + 10 * (i / 100));
    };
    for (int i = 0; i < kClicks; ++i) {
        const int x = 10 + 10 * (i % 100), y = 10 + 10 * (i / 100);
        press(1000 + 2 * i, 1, x, y);
        release(1001 + 2 * i, 1, x, y);
    }
    record(1000 + 2 * kClicks + 1000);
    ASSERT_EQ(program.steps.count(), kClicks);
    EXPECT_EQ(cells(0), place(0) + "|Left Click||0|1.00|0");
    for (int i = 1; i < kClicks - 1; ++i)
        ASSERT_EQ(cells(i), place(i) + "|Left Click||0|0.00|0") << i;
    // The last one waited out the double-click time after its release.
    EXPECT_EQ(cells(kClicks - 1), place(kClicks - 1) + "|Left Click||0|0.50|0");
}

TEST_F(RecorderTest, NineThousandClicksOneMillisecondApartAtOnePlaceAreDoubleClicks) {
    // Each double click rests the presses for the rest of its time (500 ms): a double click
    // every 250 presses, 36 in 18 s, merged into one step.
    for (int i = 0; i < 9000; ++i) {
        press(1000 + 2 * i, 1, 40, 40);
        release(1001 + 2 * i, 1, 40, 40);
    }
    record(20000);
    EXPECT_EQ(allCells(), std::vector<std::string>{"40|40|Left DblClick||0|1.00|35"});
}

TEST_F(RecorderTest, TextTypedBeforeAClickIsItsOwnStepBeforeTheClick) {
    const auto typeJo = [this](std::int64_t at) {
        key(at, kShift, true);
        tap(at + 20, 'J');
        key(at + 60, kShift, false);
        tap(at + 100, 'O');
    };
    expectSteps({
        {"a form: text typed after a click's time goes before the next click",
         [&] {
             click(1000, 100, 100);
             typeJo(1700);
             move(2400, 100, 150);
             click(2500, 100, 150);
             typeJo(3200);
             move(3900, 200, 200);
             click(4000, 200, 200);
         },
         {"100|100|Left Click||0|1.55|0", "100|150|No Click|%sj$so|0|0.95|0",
          "100|150|Left Click||0|0.55|0", "200|200|No Click|%sj$so|0|0.95|0",
          "200|200|Left Click||0|0.55|0"}},
        {"text typed within a click's time stays with that click",
         [this] {
             click(1000, 100, 100);
             tap(1100, 'A');
             move(1300, 100, 150);
             click(1350, 100, 150);
         },
         {"100|100|Left Click|a|0|1.35|0", "100|150|Left Click||0|0.55|0"}},
        {"text typed from within a click's time on past it stays whole with that click",
         [this] {
             click(1000, 100, 100);
             tap(1100, 'A');
             tap(1400, ' ');
             tap(1700, 'B');
             move(1800, 100, 150);
             click(2000, 100, 150);
         },
         {"100|100|Left Click|a b|0|2.00|0", "100|150|Left Click||0|0.55|0"}},
        {"F11 completes a click that took the keys typed after it",
         [this] {
             click(1000, 100, 100);
             tap(1100, 'A');
             tap(1700, 'B');
             tap(1900, kF11);
         },
         {"100|100|Left Click|ab|0|1.93|0"}},
        {"text typed before the first click",
         [this] {
             tap(500, 'A');
             click(1000, 50, 50);
         },
         {"-1|-1|No Click|a|0|1.00|0", "50|50|Left Click||0|0.55|0"}},
        {"text typed before a drag",
         [this] {
             tap(500, 'A');
             press(1000, 1, 100, 100);
             release(1200, 1, 300, 200);
         },
         {"-1|-1|No Click|a|0|1.00|0", "100|100|Left Down||0|0.20|0", "300|200|Left Up||0|0.00|0"}},
        {"text typed before a double click",
         [this] {
             click(1000, 100, 100);
             tap(1700, 'A');
             click(2500, 200, 200);
             click(2600, 201, 201);
         },
         {"100|100|Left Click||0|1.55|0", "-1|-1|No Click|a|0|0.95|0",
          "200|200|Left DblClick||0|0.10|0"}},
        {"text typed and erased is no step",
         [this] {
             tap(500, 'A');
             tap(600, kBackspace);
             click(1000, 50, 50);
         },
         {"50|50|Left Click||0|1.55|0"}},
    });
}

TEST_F(RecorderTest, TypedKeysGoIntoTheStepThatF11Completes) {
    move(500, 33, 44);
    key(1000, kShift, true);
    tap(1050, 'H');
    key(1100, kShift, false);
    key(1200, 'I', true);
    key(1210, 'I', true);  // held: repeats add nothing
    key(1220, 'I', true);
    key(1300, 'I', false);
    tap(1400, kF11);
    record(2000);
    ASSERT_EQ(program.steps.count(), 1);
    EXPECT_EQ(cells(0), "33|44|No Click|%sh$si|0|1.43|0");
}

TEST_F(RecorderTest, KeyTextsForTheNamedKeysBackspaceAndTheFunctionKeys) {
    const struct {
        std::vector<int> taps;
        const char* text;
    } cases[] = {
        {{'A', 'B', kBackspace, 'C'}, "ac"},
        // Backspace takes half of "$s"; the end gives the Shift its missing release.
        {{kShift, kBackspace}, "%s$$s"},
        {{kF10}, "%F10"},
        {{0xBA, 0x61, 0x6B, 0x2D}, ";1+"},  // punctuation, keypad; Insert types nothing
        {{kReturn}, "%r$r"},
        {{0x14, 0x70}, "%l%F1"},
    };
    for (const auto& c : cases) {
        program.steps.clear();
        std::int64_t at = 100;
        for (int vk : c.taps) tap(at += 100, vk);
        tap(at + 200, kF11);
        record(at + 500);
        ASSERT_EQ(program.steps.count(), 1) << c.text;
        EXPECT_EQ(program.steps.cell(0, ColAdditional), c.text);
    }
}

TEST_F(RecorderTest, AKeyAddsWhatItTypedAtItsPressWhateverComesUpFirst) {
    constexpr int kAltGr = 0xA5, kE = 'E', kH = 'H', kI = 'I';
    struct Event {
        int vk;
        bool down;
        const char* typed;  // the system side's text of a press
    };
    const struct {
        const char* what;
        std::vector<Event> events;
        const char* text;
    } cases[] = {
        {"Hi, Shift let go before the H",
         {{kShift, true, ""},
          {kH, true, "h"},
          {kShift, false, ""},
          {kH, false, ""},
          {kI, true, "i"},
          {kI, false, ""}},
         "%sh$si"},
        {"a key let go after the next one went down",
         {{kH, true, "h"}, {kI, true, "i"}, {kH, false, ""}, {kI, false, ""}},
         "hi"},
        {"AltGr+e on a German keyboard (AltGr itself has no code)",
         {{kE, true, "\u20AC"}, {kE, false, ""}},
         "\u20AC"},
        {"a dead key's e: the dead key comes with no event",
         {{kE, true, "\u00EA"}, {kE, false, ""}},
         "\u00EA"},
        {"AltGr as a key of the simulated layout", {{kAltGr, true, ""}, {kAltGr, false, ""}}, ""},
    };
    for (const auto& c : cases) {
        program.steps.clear();
        std::int64_t at = 100;
        for (const auto& e : c.events) {
            at += 20;
            if (e.down) {
                press(at, e.vk, e.typed);
            } else {
                key(at, e.vk, false);
            }
        }
        tap(at + 100, kF11);
        record(at + 400);
        ASSERT_EQ(program.steps.count(), 1) << c.what;
        EXPECT_EQ(program.steps.cell(0, ColAdditional), c.text) << c.what;
    }
}

TEST_F(RecorderTest, KeysAreRecordedAsTheCharactersTheyTypeOnTheLayout) {
    sim.desktop.setLayout(sim::SimLayout::German);
    // The keys right of the letters and of the digits: an umlaut, sharp s, plus.
    std::int64_t at = 100;
    for (int vk : {0xBA, 0xDB, 0xBB, int{'Z'}}) tap(at += 100, vk);
    tap(600, kF11);
    record(900);
    ASSERT_EQ(program.steps.count(), 1);
    EXPECT_EQ(program.steps.cell(0, ColAdditional), "\xC3\xBC\xC3\x9F+z");
}

TEST_F(RecorderTest, TheReleaseOfAKeyHeldBeforeTheStartIsNotRecorded) {
    key(100, kReturn, false);  // the Enter that closed the notice
    key(150, kShift, false);
    tap(300, 'A');
    tap(500, kF11);
    record(1000);
    ASSERT_EQ(program.steps.count(), 1);
    EXPECT_EQ(program.steps.cell(0, ColAdditional), "a");
}

TEST_F(RecorderTest, EnterCompletesAStepWhenTheOptionIsOn) {
    program.options.set(Option::EnterCompletesStep, true);
    tap(500, 'A');
    tap(700, kReturn);
    tap(900, 'B');
    tap(1100, kReturn);
    record(1500);
    ASSERT_EQ(program.steps.count(), 2);
    EXPECT_EQ(program.steps.cell(0, ColAdditional), "a");
    EXPECT_EQ(program.steps.cell(1, ColAdditional), "b");
}

TEST_F(RecorderTest, TheStopKeyEndsTheRecordingAndIsNotRecorded) {
    tap(400, 'A');
    click(1000, 5, 6);
    sim.loop.after(3000, [this] { sim.desktop.userTapKey(kEscape); });
    tap(3000, kEscape);
    recorder.toggleRecording();
    sim.loop.runFor(4000);
    EXPECT_EQ(program.runButtons.record().caption, "RECORD");
    // The "a" typed before the click is a step of its own before it.
    EXPECT_EQ(allCells(),
              (std::vector<std::string>{"-1|-1|No Click|a|0|1.00|0", "5|6|Left Click||0|0.55|0"}));
    EXPECT_TRUE(program.run.stopFlag);  // the stop key's timer also ran STOP
}

TEST_F(RecorderTest, ARecordingIsOneUndoStep) {
    addRows(3);
    const auto before = rows();
    program.history.start();
    sim.dialogs.answer(MessageAnswer::Ok);  // the start's notice... after the question:
    sim.dialogs.answer(MessageAnswer::No);  // a new script, the old one not saved
    click(1000, 10, 20);
    click(3000, 30, 40);
    record(5000);
    EXPECT_EQ(program.steps.count(), 2);
    sim.loop.runFor(1);
    ASSERT_TRUE(program.history.canUndo());
    program.history.undo();
    EXPECT_EQ(rows(), before);
    EXPECT_FALSE(program.history.canUndo());
}

TEST_F(RecorderTest, ALibraryWithoutKeyProcRecordsTheMouseOnly) {
    sim.hooks.addRealLibrary(library(), {{"MouseProc", reinterpret_cast<void*>(&MouseProc)},
                                         {"InitMouse", reinterpret_cast<void*>(&InitMouse)}});
    hooks.freeHookLibrary();
    hooks.loadHookLibrary();
    tap(500, 'A');
    click(1000, 8, 9);
    record(2000);
    ASSERT_EQ(program.steps.count(), 1);
    EXPECT_EQ(cells(0), "8|9|Left Click||0|1.55|0");
}

TEST_F(RecorderTest, NothingArrivesBetweenRecordingsAndALateClickChangesNothing) {
    click(1000, 1, 2);
    record(2000);
    const auto before = rows();
    click(500, 3, 4);  // between the recordings
    sim.loop.runFor(1000);
    EXPECT_EQ(rows(), before);
    // A click whose wait is still running when the recording ends, and a double click whose
    // time is: the end completes the click (a press step without its release would hold the
    // button when played), and nothing changes the finished rows after the end.
    const struct {
        std::vector<std::pair<int, int>> clicksAt;  // time, x
        std::vector<std::string> rows;
    } cases[] = {
        {{{1000, 7}}, {"True|||1||7||7||Left Click||||0||1.20||0"}},
        {{{900, 7}, {1100, 7}}, {"True|||1||7||7||Left DblClick||||0||1.10||0"}},
    };
    for (const auto& c : cases) {
        program.steps.clear();
        for (const auto& [at, x] : c.clicksAt) click(at, x, 7);
        std::vector<std::string> atTheEnd;
        sim.loop.after(1200, [&] {
            recorder.toggleRecording();
            atTheEnd = rows();
        });
        recorder.toggleRecording();
        sim.loop.runFor(2000);
        EXPECT_EQ(program.runButtons.record().caption, "RECORD");
        EXPECT_EQ(atTheEnd, c.rows);
        EXPECT_EQ(rows(), c.rows);
    }
    // The next recording's first press is its own, not within the last one's times.
    program.steps.clear();
    click(100, 9, 9);
    record(1000);
    EXPECT_EQ(allCells(), std::vector<std::string>{"9|9|Left Click||0|0.65|0"});
}

TEST_F(RecorderTest, AFailureIsLoggedAndTheEndingRunsOnceWhateverItMeets) {
    // A recorder whose ending always fails: the recovery ends it once, and the failing
    // ending is not run again.
    struct UnreadableTexts : RecordedTextCheck {
        void checkRecordedTexts(StepList&) override {
            ++endings;
            throw std::runtime_error("texts unreadable");
        }
        int endings = 0;
    } texts;
    Recorder failing(
        Recorder::Parts{sim.loop, sim.desktop, sim.dialogs, program.controls, program.runButtons,
                        program.panels, program.mode, program.steps, program.ops, program.store,
                        program.settings, program.options, program.run, playback.hotKeys, hooks,
                        program.log, program.info, program.history},
        Recorder::Links{program.actions, texts, playback.timers});
    failing.toggleRecording();
    ASSERT_EQ(program.runButtons.record().caption, "ESCAPE TO STOP");
    failing.toggleRecording();
    EXPECT_EQ(texts.endings, 2);  // the ending, and once more in its recovery
    EXPECT_EQ(errorLog(),
              "Quorvin texts unreadable 51 RecordButton 13\r\n"
              "Quorvin texts unreadable 51 RecordButton 13\r\n");
    EXPECT_EQ(program.runButtons.record().caption, "RECORD");
    EXPECT_TRUE(program.runButtons.start().enabled && program.controls.gridMultiSelect());
    EXPECT_FALSE(playback.timers.stopTimer().enabled());
    EXPECT_TRUE(playback.hotKeys.hotkeyTimer().enabled());
    EXPECT_EQ(sim.hooks.receiver(HookType::Mouse), nullptr);
}

// A run and a recording exclude each other: the controls that minimising the window gives back
// start neither while the other goes on.
TEST_F(RecorderTest, ARunAndARecordingDoNotStartDuringTheOther) {
    addRow({"300", "200", "Left Click", "", "0", "1", "0"});
    recorder.toggleRecording();
    program.controls.enableMainControls(true, false);  // as the window's minimising does
    start();
    EXPECT_EQ(buttons(), "");
    EXPECT_TRUE(program.mode.recording());
    EXPECT_EQ(program.runButtons.record().caption, "ESCAPE TO STOP");
    recorder.toggleRecording();
    ASSERT_EQ(program.mode.mode(), Mode::Idle);

    const auto boxes = sim.dialogs.boxTexts().size();
    sim.loop.after(500, [this] { recorder.toggleRecording(); });  // RECORD clicked mid-run
    start();
    EXPECT_EQ(sim.dialogs.boxTexts().size(), boxes);  // no recording's notice
    EXPECT_EQ(program.runButtons.record().caption, "RECORD");
    EXPECT_EQ(program.mode.mode(), Mode::Idle);
}

}  // namespace
}  // namespace quorvin::test
