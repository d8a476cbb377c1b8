#include "Fixture.h"

namespace quorvin::test {
namespace {

class StepOpsTest : public ProgramTest {
  protected:
    void fiveRows() {
        for (int i = 0; i < 5; ++i) addRow({"1", "2", "Left Click", "", "0", "1", "0"});
    }
    std::vector<std::string> numbers() const {
        std::vector<std::string> out;
        for (int r = 0; r < program.steps.count(); ++r) out.push_back(program.steps.cell(r, 0));
        return out;
    }
};

TEST_F(StepOpsTest, AddAtEndNumbersTheNewRowOnly) {
    EXPECT_EQ(program.ops.addDefaultRow(true, false), 0);
    EXPECT_EQ(row(0), "False|||1||-1||-1||No Click||||0||0||0");
    EXPECT_EQ(program.steps.at(0).tag, "NEW");
    program.steps.clear();
    fiveRows();
    program.steps.setCell(2, 0, "77");
    program.ops.addDefaultRow(true, false);
    EXPECT_EQ(numbers(), (std::vector<std::string>{"1", "2", "77", "4", "5", "6"}));
}

TEST_F(StepOpsTest, InsertBeforeFocusRowTakesItsNumberUntilRenumbered) {
    fiveRows();
    program.steps.setFocusRow(2);
    EXPECT_EQ(program.ops.addDefaultRow(false, false), 2);
    EXPECT_EQ(numbers(), (std::vector<std::string>{"1", "2", "3", "3", "4", "5"}));
    EXPECT_EQ(program.steps.cell(2, ColButton), "No Click");
    EXPECT_EQ(program.steps.focusRow(), 3);  // the focus row moved down with its row
    program.ops.renumberSteps();
    EXPECT_EQ(numbers(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(program.panels.panel(Panel::TotalSteps), "6");
}

TEST_F(StepOpsTest, SelectingTheNewRowDeselectsTheOthers) {
    fiveRows();
    program.steps.setSelected(1, true);
    program.steps.setSelected(3, true);
    program.ops.addDefaultRow(true, false);
    EXPECT_EQ(program.steps.selectedCount(), 2);
    EXPECT_FALSE(program.steps.at(5).selected);
    const int added = program.ops.addDefaultRow(true, true);
    EXPECT_EQ(program.steps.selectedCount(), 1);
    EXPECT_TRUE(program.steps.at(added).selected);
}

TEST_F(StepOpsTest, RowsAddedWhileRecordingAreNotTaggedNew) {
    program.mode.startRecording("ESCAPE");
    program.ops.addDefaultRow(true, false);
    EXPECT_EQ(program.steps.at(0).tag, "");
}

TEST_F(StepOpsTest, InsertWithoutFocusRowIsLoggedAndAddsNothing) {
    fiveRows();
    EXPECT_EQ(program.ops.addDefaultRow(false, true), -1);
    EXPECT_EQ(program.steps.count(), 5);
    EXPECT_NE(errorLog().find(" lstAddNew 1\r\n"), std::string::npos) << errorLog();
}

TEST_F(StepOpsTest, RenumberOnEmptyListShowsZero) {
    program.ops.renumberSteps();
    EXPECT_EQ(program.panels.panel(Panel::TotalSteps), "0");
}

TEST_F(StepOpsTest, TheListHoldsAtMost32767Steps) {
    for (int i = 0; i < StepList::kMaxRows; ++i) program.steps.append(defaultStep());
    EXPECT_EQ(program.ops.addDefaultRow(true, false), -1);
    EXPECT_EQ(program.steps.count(), StepList::kMaxRows);
    EXPECT_NE(errorLog().find("Overflow 6 lstAddNew"), std::string::npos);
}

}  // namespace
}  // namespace quorvin::test
