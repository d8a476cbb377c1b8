#include "Fixture.h"
#include "ui/logic/CellEditing.h"

namespace quorvin::test {
namespace {

class GridEditingTest : public ProgramTest {
  protected:
    GridEditingTest()
        : editing(editingParts(program), cell, [this](int row) { textInputRows.push_back(row); }) {
        for (int i = 0; i < 3; ++i)
            addRow({"10", "20", "Right Up", "hi", "1", "0", "0"}, false, "NEW");
    }
    // The middle of a column in twips, with the default widths.
    static int middleOf(int column) {
        const int widths[] = {800, 600, 600, 1500, 1125, 700, 700, 800};
        int left = 0;
        for (int c = 0; c < column; ++c) left += widths[c];
        return left + widths[column] / 2;
    }
    // A left click on a cell, as the grid reports it: press, item click, click.
    void clickCell(int row, int column) {
        editing.press(1, middleOf(column), row);
        editing.itemClick(row);
        program.steps.setFocusRow(row);
        editing.click();
    }
    // Types a text into the open text box and presses Enter.
    void enter(const std::string& text) {
        editing.textChanged(text);
        editing.textKey(13);
    }

    GridCell cell;
    std::vector<int> textInputRows;
    CellEditing editing;
};

TEST_F(GridEditingTest, AnXCellTakesANumberAndTheListIsSaved) {
    clickCell(1, ColX);
    ASSERT_TRUE(cell.textVisible);
    EXPECT_EQ(cell.text, "10");
    EXPECT_TRUE(cell.textSelected);
    enter("150");
    EXPECT_FALSE(cell.textVisible);
    EXPECT_EQ(program.steps.cell(1, ColX), "150");
    EXPECT_TRUE(program.steps.at(1).checked);
    EXPECT_EQ(program.steps.at(1).tag, "");
    EXPECT_EQ(cell.row, -1);
    EXPECT_EQ(cell.column, -1);
    EXPECT_EQ(readFile(data("Data.dat")), "True|||1||150||20||Right Up||hi||1||0||0\r\n");
    editing.textLostFocus();  // the second commit finds no current cell
    EXPECT_EQ(program.steps.cell(1, ColX), "150");
}

TEST_F(GridEditingTest, CommittedTextsAreCheckedAndNormalised) {
    const struct {
        int column;
        const char* typed;
        const char* stored;
    } cases[] = {
        {ColX, "", "-1"},
        {ColX, "007", "7"},
        {ColX, "-abc", "0"},
        {ColX, ".5", "0.5"},
        {ColX, "-5x", "-5"},
        {ColY, "r12", "0"},
        {ColY, "rnd(1,5,0)", "RND(1,5,0)"},
        {ColRepeat, "", "1"},
        {ColMins, "2.5", "2.5"},
        {ColSecs, "59", "59"},
    };
    for (const auto& c : cases) {
        clickCell(0, c.column);
        enter(c.typed);
        EXPECT_FALSE(cell.textVisible) << c.typed;
        EXPECT_EQ(program.steps.cell(0, c.column), c.stored) << c.typed;
    }
}

TEST_F(GridEditingTest, SecsOfAMinuteOrMoreCarryIntoMins) {
    clickCell(0, ColSecs);
    enter("135");
    EXPECT_EQ(program.steps.cell(0, ColSecs), "15");
    EXPECT_EQ(program.steps.cell(0, ColMins), "3");
    clickCell(0, ColSecs);
    enter("75.5");
    EXPECT_EQ(program.steps.cell(0, ColSecs), "16");
    EXPECT_EQ(program.steps.cell(0, ColMins), "4");
}

TEST_F(GridEditingTest, RefusedTextsKeepTheBoxOpen) {
    const struct {
        int column;
        const char* typed;
        const char* message;
        const char* boxAfter;
    } cases[] = {
        {ColMins, "-3", "Must be a positive number.", "3"},
        {ColY, "abc", "Can not be blank and must be a positive number.", "-1"},
        {ColX, "rnd(1,5)", "Incorrect RND syntax.  Use RND(#,#,#)", "rnd(1,5)"},
    };
    for (const auto& c : cases) {
        const int beeps = sim.dialogs.beeps();
        clickCell(2, c.column);
        enter(c.typed);
        EXPECT_TRUE(cell.textVisible) << c.typed;
        EXPECT_EQ(cell.text, c.boxAfter) << c.typed;
        EXPECT_EQ(program.panels.panel(Panel::Message), c.message);
        EXPECT_EQ(sim.dialogs.beeps(), beeps + 1);
        editing.textKey(27);
    }
    EXPECT_EQ(program.steps.at(2).tag, "NEW");  // nothing was written
    clickCell(2, ColMins);
    enter("-3");
    editing.textKey(13);  // Enter again stores the corrected text
    EXPECT_EQ(program.steps.cell(2, ColMins), "3");
}

TEST_F(GridEditingTest, TypingRndShowsTheSyntax) {
    clickCell(0, ColX);
    editing.textChanged("rnd(");
    EXPECT_EQ(program.panels.panel(Panel::Message),
              "RND Syntax: RND(lowerbound, upperbound, roundoff)");
}

TEST_F(GridEditingTest, EscapeCancelsWithoutSaving) {
    clickCell(0, ColX);
    editing.textChanged("999");
    EXPECT_TRUE(editing.textKey(27));
    editing.textLostFocus();
    EXPECT_EQ(program.steps.cell(0, ColX), "10");
    EXPECT_FALSE(fileExists(data("Data.dat")));
}

TEST_F(GridEditingTest, TheButtonDropDownShowsAndStoresTheName) {
    clickCell(1, ColButton);
    ASSERT_TRUE(cell.dropVisible);
    EXPECT_EQ(cell.dropText, "Right Up");
    editing.dropPicked("Left Click");
    EXPECT_FALSE(cell.dropVisible);
    EXPECT_EQ(program.steps.cell(1, ColButton), "Left Click");
    EXPECT_TRUE(program.steps.at(1).checked);
    program.steps.setCell(2, ColButton, "bogus");
    clickCell(2, ColButton);
    EXPECT_EQ(cell.dropText, "No Click");
}

TEST_F(GridEditingTest, WithoutTheDialogAdditionalIsEditedInTheTextBox) {
    CellEditing plain(editingParts(program), cell);
    plain.press(1, middleOf(ColAdditional), 0);
    program.steps.setFocusRow(0);
    plain.click();
    ASSERT_TRUE(cell.textVisible);
    plain.textChanged("%cv$c and 12abc");
    plain.textKey(13);
    EXPECT_EQ(program.steps.cell(0, ColAdditional), "%cv$c and 12abc");  // stored as typed
    EXPECT_TRUE(program.steps.at(0).checked);
    EXPECT_TRUE(fileExists(data("Data.dat")));
}

TEST_F(GridEditingTest, TabCommitsAndMovesOverTheRowPassingAdditional) {
    editing.openCell(0, ColX);
    ASSERT_TRUE(cell.textVisible);
    editing.textChanged("42");
    EXPECT_TRUE(editing.tabKey(true));
    EXPECT_EQ(program.steps.cell(0, ColX), "42");
    EXPECT_EQ(cell.column, ColY);
    EXPECT_TRUE(editing.tabKey(true));
    EXPECT_TRUE(cell.dropVisible);  // the Button's list
    EXPECT_TRUE(editing.tabKey(true));
    EXPECT_EQ(cell.column, ColMins);  // over Additional, whose dialog a click opens
    EXPECT_TRUE(cell.textVisible);
    editing.textChanged("-3");
    EXPECT_TRUE(editing.tabKey(true));  // refused: the editor stays on Mins
    EXPECT_EQ(cell.column, ColMins);
    EXPECT_TRUE(cell.textVisible);
    editing.textChanged("1");
    EXPECT_TRUE(editing.tabKey(false));
    EXPECT_EQ(program.steps.cell(0, ColMins), "1");
    EXPECT_TRUE(cell.dropVisible);  // back over Additional to the Button's list
    EXPECT_TRUE(textInputRows.empty());
}

TEST_F(GridEditingTest, OtherCellsAndPlaces) {
    clickCell(0, ColNumber);
    EXPECT_FALSE(cell.textVisible || cell.dropVisible);
    clickCell(0, ColAdditional);
    EXPECT_EQ(textInputRows, std::vector<int>{0});
    editing.press(1, 100, -1);  // below the last row
    EXPECT_EQ(cell.row, -1);
    EXPECT_EQ(cell.column, -1);
    editing.press(1, 800, 0);  // on the border of # and X: the left one
    EXPECT_EQ(cell.column, 0);
    editing.press(1, 99999, 0);  // right of the last column: unchanged
    EXPECT_EQ(cell.column, 0);
    cell.menuShown = true;  // the click after a right-button release
    editing.press(1, middleOf(ColX), 0);
    editing.click();
    EXPECT_FALSE(cell.textVisible);
    EXPECT_FALSE(cell.menuShown);
    program.steps.clear();
    editing.press(1, middleOf(ColX), 0);
    editing.click();
    EXPECT_EQ(program.panels.panel(Panel::Message), "List is empty.");
}

// Without the text input dialog the Additional text is edited in the cell's text box.
TEST_F(GridEditingTest, TextsThatAScriptLineCannotHoldAreRefused) {
    using namespace std::string_literals;
    CellEditing box(editingParts(program), cell);
    const auto edit = [&](int column, const std::string& typed) {
        box.press(1, middleOf(column), 0);
        box.itemClick(0);
        program.steps.setFocusRow(0);
        box.click();
        box.textChanged(typed);
        box.textKey(13);
    };
    for (const std::string& typed : {"a|"s, "|"s, "a||b"s, "x\ny"s, "x\ry"s, "a\0b"s}) {
        SCOPED_TRACE(typed);
        edit(ColAdditional, typed);
        EXPECT_TRUE(cell.textVisible);  // the editor stays open with the text
        EXPECT_EQ(program.panels.panel(Panel::Message), CellEditing::kUnsavableText);
        EXPECT_EQ(program.steps.cell(0, ColAdditional), "hi");
        box.textKey(27);
    }
    edit(ColX, "RND(1||,2,3)");
    EXPECT_EQ(program.steps.cell(0, ColX), "10");
    box.textKey(27);
    for (const char* fine : {"a|b", "|a", "100% sure"}) {
        edit(ColAdditional, fine);
        EXPECT_EQ(program.steps.cell(0, ColAdditional), fine);
    }
    EXPECT_EQ(readFile(data("Data.dat")), "True|||1||10||20||Right Up||100% sure||1||0||0\r\n");
}

}  // namespace
}  // namespace quorvin::test
