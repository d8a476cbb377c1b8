#include "PlaybackFixture.h"
#include "playback/WindowCommands.h"

namespace quorvin::test {
namespace {

class WindowCommandTest : public PlaybackTest {
  protected:
    WindowCommandTest() {
        calc = sim.desktop.addWindow("Calculator", {200, 100, 500, 400});
        notepad = sim.desktop.addWindow("Untitled - Notepad", {10, 10, 610, 410});
        sim.desktop.clearTrace();
    }
    void run(const std::string& text, int x = -1, int y = -1) {
        windowCommand(sim.desktop, text, static_cast<std::int16_t>(x),
                      static_cast<std::int16_t>(y));
    }
    Rect rectOf(WindowId w) {
        const std::optional<Rect> r = sim.desktop.windowRect(w);
        EXPECT_TRUE(r);
        return r.value_or(Rect{});
    }
    WindowId calc = 0, notepad = 0;
};

TEST_F(WindowCommandTest, ActsOnTheWindowWithThatExactCaption) {
    run("%winmax Untitled - Notepad");
    EXPECT_EQ(sim.desktop.window(notepad)->state, sim::SimWindow::State::Maximized);
    run("%winrest Untitled - Notepad");
    EXPECT_EQ(rectOf(notepad), (Rect{10, 10, 610, 410}));
    run("%winmin Calculator");
    EXPECT_EQ(sim.desktop.window(calc)->state, sim::SimWindow::State::Minimized);
    run("%winfoc Calculator");
    EXPECT_EQ(sim.desktop.foregroundWindow(), calc);
    EXPECT_EQ(sim.desktop.traceLines().size(), 4u);
}

TEST_F(WindowCommandTest, NamesThatMatchNoWindowDoNothing) {
    for (const char* text :
         {"%winmax  Untitled - Notepad", "%winmax untitled - notepad", "%winfoc",
          "%WinFoc Calculator", "%winjump Calculator", "%winclose Calculator "}) {
        run(text);
        EXPECT_TRUE(sim.desktop.trace().empty()) << text;
    }
}

TEST_F(WindowCommandTest, ARunTellsWhenNoWindowHasTheCaptionAndGoesOn) {
    addRow({"-1", "-1", "No Click", "%winfoc NoSuchWindow", "0", "0", "0"});
    addRow({"-1", "-1", "No Click", "z", "0", "0", "0"});
    playback.runner.start();
    EXPECT_EQ(program.panels.panel(Panel::Message), "No window is captioned \"NoSuchWindow\".");
    EXPECT_NE(keys().find(tap('Z')), std::string::npos);      // the next step still ran
    EXPECT_EQ(program.status.blankTimer().interval(), 5000);  // shown for 5 s
    sim.loop.runFor(5000);
    EXPECT_EQ(program.panels.panel(Panel::Message), "");
}

TEST_F(WindowCommandTest, ActiveMeansTheForegroundWindow) {
    run("%winfoc %ACTIVE");
    EXPECT_EQ(sim.desktop.traceLines(),
              std::vector<std::string>{"0 focus " + std::to_string(notepad)});
    run("%winmin %active");
    EXPECT_EQ(sim.desktop.window(notepad)->state, sim::SimWindow::State::Minimized);
}

TEST_F(WindowCommandTest, MoveSetsTheCornerAndSizeAndSendsItToTheBottom) {
    run("%winmov Calculator", 100, 50);
    EXPECT_EQ(rectOf(calc), (Rect{100, 50, 400, 350}));
    EXPECT_EQ(sim.desktop.windows().back().id, calc);
    run("%winmov Calculator; 640,480", 100, 50);
    EXPECT_EQ(rectOf(calc), (Rect{100, 50, 740, 530}));
    run("%winmov Calculator; ,300", -1, 60);
    EXPECT_EQ(rectOf(calc), (Rect{100, 60, 740, 360}));
    run("%winmov Calculator;200", 7, -1);
    EXPECT_EQ(rectOf(calc), (Rect{7, 60, 207, 360}));
}

TEST_F(WindowCommandTest, CloseTakesTheFirstOfTwoNamesakes) {
    const WindowId second = sim.desktop.addWindow("Calculator", {0, 0, 100, 100});
    run("%winclose Calculator");
    EXPECT_FALSE(sim.desktop.windowRect(second));
    EXPECT_TRUE(sim.desktop.windowRect(calc));
}

TEST(WindowCommandTextTest, SplitsCommandWindowAndSize) {
    const auto c = WindowCommandText::parse("%winmov My Window; 640 , 480, 9");
    EXPECT_EQ(c.command, "%winmov");
    EXPECT_EQ(c.window, "My Window");
    EXPECT_EQ(c.width, 640);
    EXPECT_EQ(c.height, 480);
    EXPECT_EQ(WindowCommandText::parse("%winfoc").command, "");
}

}  // namespace
}  // namespace quorvin::test
