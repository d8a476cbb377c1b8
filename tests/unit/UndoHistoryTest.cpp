// Undo and redo of the user's changes on the simulated desktop.
#include "PlaybackFixture.h"
#include "core/steps/StepList.h"

namespace quorvin::test {
namespace {

class UndoHistoryTest : public PlaybackTest {
  protected:
    UndoHistoryTest() : history(program.history) {
        addRow({"1", "2", "Left Click", "a", "0", "0", "0"});
        addRow({"3", "4", "No Click", "b", "0", "0", "0"}, false, "NEW");
        history.start();
    }
    /// The user's action ends once the events have run.
    void endAction() { sim.loop.runFor(1); }
    UndoHistory& history;
};

TEST_F(UndoHistoryTest, EachActionIsOneStepAndUndoRestoresTheListExactly) {
    const auto before = rows();
    program.steps.setSelected(1, true);
    program.steps.setFocusRow(1);
    program.steps.setCell(0, ColX, "100");  // one action, two changes
    program.steps.setChecked(1, true);
    endAction();
    program.steps.remove(0);  // a second action
    endAction();
    ASSERT_TRUE(history.canUndo());
    history.undo();
    EXPECT_EQ(program.steps.count(), 2);
    EXPECT_EQ(program.steps.cell(0, ColX), "100");
    history.undo();
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(program.steps.at(1).tag, "NEW");
    EXPECT_TRUE(program.steps.at(1).selected);
    EXPECT_EQ(program.steps.focusRow(), 1);
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(readFile(data("Data.dat")).substr(0, 14), "True|||1||1||2");  // saved
    history.redo();
    history.redo();
    EXPECT_EQ(program.steps.count(), 1);
    EXPECT_EQ(program.steps.cell(0, ColNumber), "1");
    EXPECT_FALSE(history.canRedo());
}

TEST_F(UndoHistoryTest, ANewChangeAfterAnUndoDropsTheRedo) {
    program.steps.setCell(0, ColX, "7");
    endAction();
    history.undo();
    program.steps.setCell(0, ColY, "8");
    endAction();
    EXPECT_FALSE(history.canRedo());
    history.undo();
    EXPECT_EQ(program.steps.cell(0, ColY), "2");
}

TEST_F(UndoHistoryTest, ARunsOwnChangesAreNoStep) {
    playback.runner.start();
    endAction();
    EXPECT_FALSE(history.canUndo());
}

TEST_F(UndoHistoryTest, TheHistoryIsBounded) {
    for (int i = 0; i < 150; ++i) {
        program.steps.setCell(0, ColX, std::to_string(i));
        endAction();
    }
    int steps = 0;
    while (history.canUndo()) {
        history.undo();
        ++steps;
    }
    EXPECT_EQ(steps, 100);
    EXPECT_EQ(program.steps.cell(0, ColX), "49");
}

TEST_F(UndoHistoryTest, NothingIsKeptBeforeStartUpEnds) {
    UndoHistory fresh(program.steps, sim.loop, program.store, program.ops);
    program.steps.setCell(0, ColX, "5");
    endAction();
    EXPECT_FALSE(fresh.canUndo());
}

}  // namespace
}  // namespace quorvin::test
