#include <filesystem>

#include "Fixture.h"
#include "core/base/Failure.h"

namespace quorvin::test {
namespace {

class ErrorLogTest : public ProgramTest {};

TEST_F(ErrorLogTest, AppendsOneLineAndShowsItFiveSeconds) {
    program.log.log("Quorvin", "Overflow", 6, "StartButton", 4);
    EXPECT_EQ(errorLog(), "Quorvin Overflow 6 StartButton 4\r\n");
    EXPECT_EQ(program.panels.panel(Panel::Message), "Error: Overflow 6 StartButton 4");
    EXPECT_EQ(program.status.blankTimer().interval(), 5000);
    EXPECT_TRUE(sim.dialogs.boxes().empty());  // failures never raise a message box
    sim.loop.runFor(4999);
    EXPECT_EQ(program.panels.panel(Panel::Message), "Error: Overflow 6 StartButton 4");
    sim.loop.runFor(1);
    EXPECT_EQ(program.panels.panel(Panel::Message), "");
}

TEST_F(ErrorLogTest, AnUnwritableLogIsPassedOver) {
    std::filesystem::create_directory(data("Error.log"));
    program.log.logCurrent(Failure(53, "File not found"), "ReadData", 2);
    EXPECT_EQ(program.panels.panel(Panel::Message), "Error: File not found 53 ReadData 2");
}

TEST_F(ErrorLogTest, ANewMessageRestartsTheClearingTimer) {
    program.status.brief("one");
    sim.loop.runFor(1500);
    program.status.brief("two");
    sim.loop.runFor(1999);
    EXPECT_EQ(program.panels.panel(Panel::Message), "two");
    sim.loop.runFor(1);
    EXPECT_EQ(program.panels.panel(Panel::Message), "");
}

}  // namespace
}  // namespace quorvin::test
