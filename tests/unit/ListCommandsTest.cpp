#include "Fixture.h"
#include "core/state/WindowShowRule.h"
#include "ui/logic/CellEditing.h"
#include "ui/logic/ListCommands.h"

namespace quorvin::test {
namespace {

using namespace std::string_literals;

class ListCommandsTest : public ProgramTest {
  protected:
    ListCommandsTest() : commands(commandParts(program), cell) {}
    void rows(int n) {
        for (int i = 1; i <= n; ++i) {
            addRow({std::to_string(i), "0", "No Click", "", "0", "0", "0"}, i % 2 == 1);
        }
    }
    std::vector<std::string> xs() const {
        std::vector<std::string> out;
        for (int r = 0; r < program.steps.count(); ++r) out.push_back(program.steps.cell(r, ColX));
        return out;
    }
    void select(std::initializer_list<int> rowsToSelect) {
        for (int r : rowsToSelect) program.steps.setSelected(r, true);
        program.steps.setFocusRow(*rowsToSelect.begin());
    }
    GridCell cell;
    ListCommands commands;
};

TEST_F(ListCommandsTest, TheMenuIsEnabledForWhatIsUnderThePointer) {
    rows(3);
    commands.openMenu(1);
    EXPECT_EQ(commands.menu().removeCaption, "Remove Step #2");
    EXPECT_TRUE(commands.menu().insertEnabled);
    EXPECT_TRUE(cell.menuShown);
    EXPECT_EQ(cell.row, -1);
    select({0, 2});
    commands.openMenu(0);
    EXPECT_EQ(commands.menu().removeCaption, "Remove Steps");
    EXPECT_FALSE(commands.menu().insertEnabled);
    commands.openMenu(-1);
    EXPECT_EQ(commands.menu().removeCaption, "Remove Step(s)");
    EXPECT_FALSE(commands.menu().removeEnabled || commands.menu().duplicateEnabled);
}

TEST_F(ListCommandsTest, RemoveTakesEverySelectedRow) {
    rows(6);
    select({1, 2, 4});
    commands.remove();
    EXPECT_EQ(xs(), (std::vector<std::string>{"1", "4", "6"}));
    EXPECT_EQ(program.steps.cell(2, ColNumber), "3");
    EXPECT_EQ(program.panels.panel(Panel::TotalSteps), "3");
}

TEST_F(ListCommandsTest, MovingTheSelectedStepsKeepsThemTogetherAndStopsAtTheEnds) {
    rows(5);
    select({1, 3});
    commands.moveSelected(-1);
    EXPECT_EQ(xs(), (std::vector<std::string>{"2", "1", "4", "3", "5"}));
    EXPECT_EQ(program.steps.focusRow(), 0);
    EXPECT_TRUE(program.steps.at(0).selected && program.steps.at(2).selected);
    EXPECT_EQ(program.steps.cell(0, ColNumber), "1");  // numbered again
    EXPECT_FALSE(program.steps.at(0).checked);         // each row keeps its own cells
    commands.moveSelected(-1);                         // the first row is selected: nothing moves
    EXPECT_EQ(xs(), (std::vector<std::string>{"2", "1", "4", "3", "5"}));
    commands.moveSelected(1);
    commands.moveSelected(1);
    EXPECT_EQ(xs(), (std::vector<std::string>{"1", "3", "2", "5", "4"}));
    commands.moveSelected(1);  // the last row is selected now
    EXPECT_EQ(xs(), (std::vector<std::string>{"1", "3", "2", "5", "4"}));
}

TEST_F(ListCommandsTest, CopiedStepsAreScriptLinesThatPasteBackAfterTheFocusRow) {
    rows(4);
    select({0, 2});
    const std::string lines = commands.copySelected();
    EXPECT_EQ(lines,
              "True|||1||1||0||No Click||||0||0||0\r\nTrue|||3||3||0||No Click||||0||0||0\r\n");
    program.steps.setSelectedAll([](int) { return false; });
    program.steps.setFocusRow(3);
    EXPECT_EQ(commands.paste(lines), 2);
    EXPECT_EQ(xs(), (std::vector<std::string>{"1", "2", "3", "4", "1", "3"}));
    EXPECT_TRUE(program.steps.at(4).selected && program.steps.at(5).selected);
    EXPECT_FALSE(program.steps.at(3).selected);
    EXPECT_EQ(program.steps.cell(5, ColNumber), "6");
    EXPECT_EQ(program.panels.panel(Panel::TotalSteps), "6");
}

TEST_F(ListCommandsTest, APasteWithALineThatIsNoStepIsRefusedWhole) {
    rows(2);
    program.steps.setFocusRow(0);
    const std::string step = "True|||1||1||0||No Click||||0||0||0\r\n";
    for (const std::string& text : {
             "hello world"s,
             step + "not a step",
             ""s,
             "\r\n\r\n"s,
             // What Data.dat would not give back as pasted.
             step + "True|||2||1||0||No Click||a\0b||0||0||0"s,
             step + "True|||2||1||0||No Click||a||b||0||0||0",
             step + "True|||2||1||0||No Click||x||0||0||0||",
         }) {
        EXPECT_EQ(commands.paste(text), 0) << text;
        EXPECT_EQ(xs(), (std::vector<std::string>{"1", "2"})) << text;
        EXPECT_EQ(program.panels.panel(Panel::Message), ListCommands::kNotSteps) << text;
    }
}

TEST_F(ListCommandsTest, PastedLinesEndAtCrLfLfOrALoneCr) {
    rows(1);
    program.steps.setFocusRow(0);
    EXPECT_EQ(commands.paste("True|||1||7||0||No Click||||0||0||0\r"
                             "True|||2||8||0||No Click||||0||0||0\n"
                             "True|||3||9||0||No Click||||0||0||0"),
              3);
    EXPECT_EQ(xs(), (std::vector<std::string>{"1", "7", "8", "9"}));
}

TEST_F(ListCommandsTest, InsertPutsANewSelectedRowInFront) {
    rows(3);
    select({0});
    commands.insert();
    ASSERT_EQ(program.steps.count(), 4);
    EXPECT_EQ(program.steps.at(0).tag, "NEW");
    EXPECT_TRUE(program.steps.at(0).selected);
    EXPECT_FALSE(program.steps.at(1).selected);
    EXPECT_EQ(program.steps.cell(1, ColNumber), "2");
    EXPECT_EQ(program.steps.cell(1, ColX), "1");
    EXPECT_EQ(program.steps.focusRow(), 0);
    EXPECT_EQ(cell.row, 1);
}

TEST_F(ListCommandsTest, AddNewLeavesOnlyTheNewRowSelectedAndNothingRenumbered) {
    rows(4);
    program.panels.setPanel(Panel::TotalSteps, "4");
    select({1, 3});
    commands.addNew();
    EXPECT_EQ(program.steps.selectedCount(), 1);
    EXPECT_TRUE(program.steps.at(4).selected);
    EXPECT_EQ(program.panels.panel(Panel::TotalSteps), "4");
}

TEST_F(ListCommandsTest, ChecksAndSelections) {
    rows(3);
    commands.invertChecked();
    EXPECT_FALSE(program.steps.at(0).checked);
    EXPECT_TRUE(program.steps.at(1).checked);
    commands.checkAll();
    EXPECT_TRUE(program.steps.at(0).checked && program.steps.at(2).checked);
    commands.uncheckAll();
    EXPECT_FALSE(program.steps.at(1).checked);
    select({1});
    commands.invertSelected();
    EXPECT_EQ(program.steps.selectedCount(), 2);
    EXPECT_FALSE(program.steps.at(1).selected);
    cell.row = 2;
    commands.selectAll();
    EXPECT_EQ(program.steps.selectedCount(), 3);
    EXPECT_EQ(cell.row, -1);
    program.steps.clear();
    commands.checkAll();  // an empty list: nothing to do
    commands.remove();
    EXPECT_EQ(program.steps.count(), 0);
}

TEST_F(ListCommandsTest, DuplicateAsksAboutAllOrSelectedValues) {
    rows(4);
    program.steps.setCell(1, ColButton, "Left Click");
    select({1});
    cell.column = ColButton;
    sim.dialogs.answer(MessageAnswer::Yes);
    commands.duplicate();
    EXPECT_EQ(sim.dialogs.boxTexts().back(),
              "Are you sure you want to change ALL values in Button column to Left Click?");
    for (int r = 0; r < 4; ++r) EXPECT_EQ(program.steps.cell(r, ColButton), "Left Click");
    program.steps.setCell(0, ColButton, "Right Up");
    program.steps.setSelectedAll([](int) { return false; });
    select({0, 2, 3});
    cell.column = ColButton;
    sim.dialogs.answer(MessageAnswer::Yes);
    commands.duplicate();
    EXPECT_EQ(sim.dialogs.boxTexts().back(),
              "Are you sure you want to change SELECTED values in Button column to Right Up?");
    EXPECT_EQ(program.steps.cell(1, ColButton), "Left Click");
    EXPECT_EQ(program.steps.cell(3, ColButton), "Right Up");
}

TEST_F(ListCommandsTest, DuplicateRefusesATextThatAnotherRowCannotStore) {
    addRow({"1", "0", "No Click", "say True", "5", "0", "0"});
    addRow({"2", "0", "No Click", "", "", "0", "0"});
    select({1});
    cell.column = ColMins;
    sim.dialogs.answer(MessageAnswer::Yes);
    commands.duplicate();  // the first row would write "say True||||"
    EXPECT_EQ(program.steps.cell(0, ColMins), "5");
    EXPECT_EQ(program.panels.panel(Panel::Message), CellEditing::kUnsavableText);
    EXPECT_EQ(sim.dialogs.beeps(), 1);
}

TEST_F(ListCommandsTest, DuplicateOnTheNumberColumnCopiesTheCheckState) {
    rows(3);
    program.steps.setTag(2, "NEW");
    select({1});  // row 2 is unchecked
    cell.column = ColNumber;
    sim.dialogs.answer(MessageAnswer::Yes);
    commands.duplicate();
    EXPECT_EQ(sim.dialogs.boxTexts().back(),
              "Are you sure you want to change ALL values in # column to NOT CHECKED?");
    for (int r = 0; r < 3; ++r) EXPECT_FALSE(program.steps.at(r).checked);
    EXPECT_EQ(program.steps.at(2).tag, "");
    cell.column = -1;  // after a press below the last row
    commands.duplicate();
    EXPECT_EQ(sim.dialogs.boxes().size(), 1u);
}

TEST_F(ListCommandsTest, ClearAsksAndDeletesDataDat) {
    rows(2);
    program.store.saveSteps(false);
    sim.dialogs.answer(MessageAnswer::No);
    commands.clear();
    EXPECT_EQ(program.steps.count(), 2);
    EXPECT_TRUE(fileExists(data("Data.dat")));
    sim.dialogs.answer(MessageAnswer::Yes);
    commands.clear();
    EXPECT_EQ(program.steps.count(), 0);
    EXPECT_FALSE(fileExists(data("Data.dat")));
    EXPECT_EQ(program.panels.panel(Panel::TotalSteps), "0");
}

TEST_F(ListCommandsTest, TheStepsPanelRebuildsTheListFromDataDat) {
    rows(4);
    program.store.saveSteps(false);
    const struct {
        const char* typed;
        int rows;
        int newRows;
    } cases[] = {{"10", 10, 6}, {"2", 2, 0}, {"3.9", 3, 0}, {"0", 0, 0}, {"-2", 0, 0}};
    for (const auto& c : cases) {
        commands.openStepsPanel();
        EXPECT_EQ(program.controls.cover(), GridCover::Steps);
        EXPECT_FALSE(program.controls.mainFrameVisible());
        EXPECT_TRUE(commands.stepsTextSelected());
        commands.stepsTextChanged(c.typed);
        EXPECT_TRUE(commands.stepsKey(13));
        EXPECT_EQ(program.steps.count(), c.rows) << c.typed;
        int fresh = 0;
        for (int r = 0; r < program.steps.count(); ++r) fresh += program.steps.at(r).untouched();
        EXPECT_EQ(fresh, c.newRows) << c.typed;
        EXPECT_EQ(program.panels.panel(Panel::TotalSteps), std::to_string(c.rows));
        EXPECT_EQ(program.panels.panel(Panel::Message), "Steps successfully changed.");
        EXPECT_TRUE(program.controls.mainFrameVisible());
        EXPECT_NE(program.controls.cover(), GridCover::Steps);
    }
}

TEST_F(ListCommandsTest, TheStepsTextAcceptsOnlyNumbers) {
    rows(4);
    commands.openStepsPanel();
    EXPECT_EQ(commands.stepsText(), "4");
    commands.stepsTextChanged("12a");
    EXPECT_EQ(commands.stepsText(), "12");
    EXPECT_TRUE(commands.stepsTextSelected());
    EXPECT_EQ(program.panels.panel(Panel::Message), "Must be a number.");
    commands.stepsTextChanged("1a2");
    EXPECT_EQ(commands.stepsText(), "1");
    EXPECT_GE(sim.dialogs.beeps(), 3);
    commands.stepsTextChanged("");
    commands.stepsKey(13);  // Enter with an empty box
    EXPECT_EQ(program.panels.panel(Panel::Message), "Must be a number.");
    EXPECT_EQ(program.steps.count(), 4);
    EXPECT_NE(program.controls.cover(), GridCover::Steps);
    commands.openStepsPanel();
    commands.stepsTextChanged("1");
    EXPECT_TRUE(commands.stepsKey(27));  // Escape: nothing changes
    EXPECT_EQ(program.steps.count(), 4);
    EXPECT_FALSE(commands.stepsKey('A'));
}

}  // namespace
}  // namespace quorvin::test

#include "ui/logic/PanelActions.h"

namespace quorvin::test {
namespace {

class PanelActionsTest : public ProgramTest {};

TEST_F(PanelActionsTest, ResettingTheCounterAsksFirst) {
    program.panels.setPanel(Panel::StepCounter, "42");
    PanelActions& actions = graph.panelActions;
    sim.dialogs.answer(MessageAnswer::No);
    actions.resetStepCounter();
    EXPECT_EQ(sim.dialogs.boxTexts(), std::vector<std::string>{"Reset total clicks counter?"});
    EXPECT_EQ(program.panels.panel(Panel::StepCounter), "42");
    sim.dialogs.answer(MessageAnswer::Yes);
    actions.resetStepCounter();
    EXPECT_EQ(program.panels.panel(Panel::StepCounter), "0");
    EXPECT_EQ(program.settings.read("StepCounter"), "0");
}

TEST_F(PanelActionsTest, TheStopKeyPanelTakesTheGridsPlace) {
    program.controls.setCover(GridCover::Steps);
    graph.stopKeyChoice.open();
    EXPECT_EQ(program.controls.cover(), GridCover::StopKey);
    EXPECT_FALSE(program.controls.cover() == GridCover::Steps ||
                 program.controls.mainFrameVisible());
}

TEST_F(PanelActionsTest, EnablingTheMainControls) {
    program.controls.enableMainControls(false, false);
    EXPECT_FALSE(program.runButtons.start().enabled || program.runButtons.recordOptions().enabled);
    EXPECT_FALSE(program.controls.toolEnabledFor(ToolButton::Settings));
    EXPECT_TRUE(program.controls.toolEnabledFor(ToolButton::Save));
    EXPECT_TRUE(program.controls.gridEnabled());
    program.controls.enableMainControls(false, true);
    EXPECT_FALSE(program.controls.toolEnabledFor(ToolButton::Help) ||
                 program.controls.gridEnabled() || program.controls.statusBarEnabled());
    EXPECT_TRUE(program.controls.toolEnabledFor(ToolButton::Exit));  // never disabled
    program.runButtons.setCaptureUnavailable();
    program.controls.enableMainControls(true, true);
    EXPECT_TRUE(program.runButtons.start().enabled && program.controls.gridEnabled());
    EXPECT_FALSE(program.runButtons.record().enabled);  // no capture library: RECORD stays off
}

TEST_F(PanelActionsTest, MinimisingLeavesTheTopmostBandAndGivesTheControlsBack) {
    const struct {
        WindowShow now;
        bool keepOnTop, topmostBefore, topmostAfter, controlsBack;
    } cases[] = {
        {WindowShow::Minimized, true, true, false, true},
        {WindowShow::Minimized, false, true, true, true},  // not in the band by the option
        {WindowShow::Normal, true, false, true, false},
        {WindowShow::Normal, false, false, false, false},
        {WindowShow::Maximized, true, false, false, false},
    };
    for (const auto& c : cases) {
        program.controls.enableMainControls(false, false);
        program.window.setTopmost(c.topmostBefore);
        followWindowShow(program.window, program.controls, c.now, c.keepOnTop);
        EXPECT_EQ(program.window.topmost(), c.topmostAfter)
            << static_cast<int>(c.now) << c.keepOnTop;
        EXPECT_EQ(program.runButtons.start().enabled, c.controlsBack) << static_cast<int>(c.now);
    }
}

}  // namespace
}  // namespace quorvin::test
