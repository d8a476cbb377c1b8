// The text input dialog's rules on the simulated desktop.
#include "PlaybackFixture.h"
#include "core/steps/StepList.h"

namespace quorvin::test {
namespace {

class TextInputTest : public PlaybackTest {
  protected:
    TextInputTest() : input(graph.textInput) {
        addRow({"1", "2", "Left Click", "hello", "0", "1", "0"}, false, "NEW");
        addRow({"3", "4", "No Click", "", "0", "1", "0"});
    }
    TextInput& input;
};

TEST_F(TextInputTest, TheLegendListsEveryCodeAndCommand) {
    const auto legend = TextInput::legend();
    EXPECT_EQ(legend[0].substr(0, 17), "%a = Press Alt\r\n%");
    EXPECT_NE(legend[0].find("%w = Press Windows Key\r\n"), std::string::npos);
    EXPECT_NE(legend[1].find("$; = Release Up Arrow\r\n"), std::string::npos);
    EXPECT_EQ(std::count(legend[0].begin(), legend[0].end(), '\n'), 17);
    EXPECT_TRUE(legend[2].starts_with(
        "These keys require no release:\r\n%l or $l = Press CAPS LOCK\r\n%F# or $F# = Press F# "
        "(except 10-12)\r\n"));
    EXPECT_TRUE(
        legend[2].ends_with("\r\n%winmov = Move/Size (see Help file)\r\n%winclose = Close"));
    EXPECT_NE(legend[2].find("\r\n\r\nF10-F12 are HotKeys\r\n\r\nSpecial commands:\r\n"),
              std::string::npos);
}

TEST_F(TextInputTest, OpeningShowsTheTextSelectedAndRestsTheMainWindow) {
    input.openOn(0);
    EXPECT_TRUE(input.isOpen());
    EXPECT_EQ(input.text(), "hello");
    EXPECT_TRUE(input.textSelected());
    EXPECT_FALSE(program.runButtons.start().enabled || program.controls.gridEnabled() ||
                 program.controls.toolEnabledFor(ToolButton::Save));
    input.cancel();
    EXPECT_FALSE(input.isOpen());
    EXPECT_EQ(program.steps.cell(0, ColAdditional), "hello");  // Cancel writes nothing
    EXPECT_TRUE(program.runButtons.start().enabled && program.controls.gridEnabled());
}

TEST_F(TextInputTest, AWindowCommandAndABlankStartThePickerWhichAppendsTheCaption) {
    sim.desktop.addWindow("Untitled - Editor", {300, 300, 500, 400});
    input.openOn(1);
    input.textChanged("%winmax");
    EXPECT_FALSE(input.pickerShown());
    input.textChanged("%winmax ");
    EXPECT_TRUE(input.pickerShown());
    input.dragStarted();
    EXPECT_TRUE(input.dragging());
    sim.desktop.userMovePointer({350, 310});
    input.dragEnded();
    EXPECT_FALSE(input.pickerShown() || input.dragging());
    EXPECT_EQ(input.text(), "%winmax Untitled - Editor");
    // Let go where no window is: nothing is added.
    input.retrieveWindow();
    input.dragStarted();
    sim.desktop.userMovePointer({5, 5});
    input.dragEnded();
    EXPECT_EQ(input.text(), "%winmax Untitled - Editor");
    input.ok();
    EXPECT_EQ(program.steps.cell(1, ColAdditional), "%winmax Untitled - Editor");
}

TEST_F(TextInputTest, OkChecksTheKeysWritesTheRowAndSaves) {
    const struct {
        MessageAnswer answer;
        const char* stored;
    } cases[] = {{MessageAnswer::Yes, "%sabc$s"}, {MessageAnswer::No, "%sabc"}};
    for (const auto& c : cases) {
        input.openOn(0);
        input.textChanged("%sabc");
        sim.dialogs.answer(c.answer);
        input.ok();
        EXPECT_NE(sim.dialogs.boxTexts().back().find("SHIFT: Pressed 1| Released 0"),
                  std::string::npos);
        EXPECT_FALSE(input.isOpen());
        EXPECT_EQ(program.steps.cell(0, ColAdditional), c.stored);
        EXPECT_TRUE(program.steps.at(0).checked);
        EXPECT_EQ(program.steps.at(0).tag, "");
        EXPECT_TRUE(readFile(data("Data.dat"))
                        .starts_with(std::string("True|||1||1||2||Left Click||") + c.stored +
                                     "||0||1||0\r\n"));
    }
}

TEST_F(TextInputTest, ATextALineCannotHoldIsRefusedAndTheDialogStays) {
    // "True" before the empty Mins cell would write the check state's own "True|||".
    program.steps.setCell(0, ColMins, "");
    int beeps = 0;
    for (const char* text : {"ab||c", "say True", "say False"}) {
        input.openOn(0);
        input.textChanged(text);
        input.ok();
        EXPECT_TRUE(input.isOpen()) << text;
        EXPECT_EQ(program.panels.panel(Panel::Message), CellEditing::kUnsavableText) << text;
        EXPECT_EQ(sim.dialogs.beeps(), ++beeps) << text;
        EXPECT_EQ(program.steps.cell(0, ColAdditional), "hello") << text;
        input.cancel();
    }
}

TEST_F(TextInputTest, OnTopIsSuspendedWhileOpenAndTheSettingsPanelKeepsTheWindowResting) {
    program.options.set(Option::KeepOnTop, true);
    program.window.setTopmost(true);
    input.openOn(0);
    EXPECT_FALSE(program.options.keepOnTop());
    EXPECT_FALSE(program.window.topmost());
    input.cancel();
    EXPECT_TRUE(program.options.keepOnTop());
    EXPECT_TRUE(program.window.topmost());

    program.controls.setSettingsShown(true);
    input.openOn(0);
    input.ok();
    EXPECT_FALSE(program.runButtons.start().enabled);  // until the settings panel is hidden
}

}  // namespace
}  // namespace quorvin::test
