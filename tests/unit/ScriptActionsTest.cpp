#include <filesystem>

#include "Fixture.h"

namespace quorvin::test {
namespace {

class ScriptActionsTest : public ProgramTest {
  protected:
    const std::string line1 = "True|||1||10||20||Left Click||||0||1||0\r\n";
    std::string scripts() const { return dir.file("Scripts"); }
};

TEST_F(ScriptActionsTest, ProposesTheNextFreeNumber) {
    const struct {
        std::vector<const char*> files;
        const char* proposal;
    } cases[] = {
        {{}, "Quorvin001.qvs"},
        {{"Quorvin001.qvs", "Quorvin004.qvs", "FirstRun.qvs"}, "Quorvin005.qvs"},
        {{"a.qvs", "x12.qvs", "Work999.QVS"}, "Quorvin1000.qvs"},
        {{"Quorvin007.txt", "abc.qvs", "1.5.qvs"}, "Quorvin002.qvs"},
    };
    for (const auto& c : cases) {
        TempDir folder;
        for (const char* f : c.files) writeFile(folder.file(f), "x");
        EXPECT_EQ(ScriptActions::proposeFileName(folder.path()), c.proposal);
    }
    EXPECT_EQ(ScriptActions::proposeFileName(dir.file("no-such-folder")), "Quorvin001.qvs");
}

TEST_F(ScriptActionsTest, SaveCopiesDataDatAndAddsTheExtension) {
    writeFile(scripts() + "/Quorvin003.qvs", line1);
    addRow({"1", "2", "Left Click", "", "0", "1", "0"});
    addRow({"-1", "-1", "No Click", "", "0", "0", "0"}, false, "NEW");
    sim.dialogs.chooseFile(scripts() + "/mine");
    program.actions.saveScript();
    ASSERT_EQ(sim.dialogs.fileRequests().size(), 1u);
    const auto& req = sim.dialogs.fileRequests()[0];
    EXPECT_EQ(req.fileName, "Quorvin004.qvs");
    EXPECT_EQ(req.title, "Save Configuration File (Script File)");
    EXPECT_EQ(req.initialFolder, dir.path() + "/Scripts/");
    EXPECT_TRUE(req.overwritePrompt);
    ASSERT_EQ(req.filters.size(), 1u);
    EXPECT_EQ(req.filters[0].pattern, "*.qvs");
    EXPECT_EQ(readFile(scripts() + "/mine.qvs"), readFile(data("Data.dat")));
    EXPECT_EQ(readFile(scripts() + "/mine.qvs"), "True|||1||1||2||Left Click||||0||1||0\r\n");
    EXPECT_EQ(program.panels.panel(Panel::Message), "Saved successfully.");
    EXPECT_TRUE(program.controls.toolEnabledFor(ToolButton::Save));
}

TEST_F(ScriptActionsTest, SavingNothingSaysSo) {
    addRow({"-1", "-1", "No Click", "", "0", "0", "0"}, false, "NEW");
    program.actions.saveScript();
    EXPECT_EQ(sim.dialogs.boxTexts(), std::vector<std::string>{"Nothing to save."});
    EXPECT_TRUE(sim.dialogs.fileRequests().empty());
    EXPECT_EQ(program.panels.panel(Panel::Message), "Nothing to save.");
}

TEST_F(ScriptActionsTest, CancelledSaveWritesNoScript) {
    addRow({"1", "2", "Left Click", "", "0", "1", "0"});
    sim.dialogs.chooseFile(std::nullopt);
    program.actions.saveScript();
    EXPECT_FALSE(std::filesystem::exists(scripts()));
    EXPECT_TRUE(program.controls.toolEnabledFor(ToolButton::Save));
}

TEST_F(ScriptActionsTest, LoadReplacesTheListAndDataDat) {
    addRow({"5", "5", "No Click", "", "0", "0", "0"});
    writeFile(data("in.qvs"), line1 + "False|||2||30||40||Right Click||||0||2||1\r\n");
    sim.dialogs.chooseFile(data("in.qvs"));
    program.actions.loadScript();
    EXPECT_EQ(rows(), (std::vector<std::string>{"True|||1||10||20||Left Click||||0||1||0",
                                                "False|||2||30||40||Right Click||||0||2||1"}));
    EXPECT_EQ(readFile(data("Data.dat")), readFile(data("in.qvs")));
    EXPECT_EQ(program.panels.panel(Panel::Message), "Loaded successfully.");
    const auto& req = sim.dialogs.fileRequests().at(0);
    EXPECT_TRUE(req.fileMustExist);
    EXPECT_EQ(req.title, "Load Configuration File (Script File)");
    ASSERT_EQ(req.filters.size(), 2u);
    EXPECT_EQ(req.filters[1].description, "All Files");
}

TEST_F(ScriptActionsTest, RefusedFilesChangeNothing) {
    const struct {
        const char* name;
        const char* content;
        const char* message;
    } cases[] = {
        {"x.qvs", "", "x.qvs is empty."},
        {"notes.txt", "just some words\r\nTrue|||1||2", "Load failed.  Incorrect contents."},
        {"mac.txt", "just some words\rTrue|||1||2", "Load failed.  Incorrect contents."},
    };
    for (const auto& c : cases) {
        writeFile(data("Data.dat"), line1);
        program.steps.clear();
        program.store.loadSteps("", false);
        writeFile(data(c.name), c.content);
        sim.dialogs.chooseFile(data(c.name));
        program.actions.loadScript();
        EXPECT_EQ(sim.dialogs.boxTexts().back(), c.message);
        EXPECT_EQ(program.panels.panel(Panel::Message), c.message);
        EXPECT_EQ(readFile(data("Data.dat")), line1);
        EXPECT_EQ(program.steps.count(), 1);
        EXPECT_TRUE(program.controls.toolEnabledFor(ToolButton::Load));
    }
}

TEST_F(ScriptActionsTest, AMalformedThirdLineLoadsTwoRowsAndLogs) {
    writeFile(data("in.qvs"), line1 + line1 + "oops\r\n" + line1);
    sim.dialogs.chooseFile(data("in.qvs"));
    program.actions.loadScript();
    EXPECT_EQ(program.steps.count(), 2);
    EXPECT_EQ(program.panels.panel(Panel::Message), "Loaded successfully.");
    EXPECT_NE(errorLog().find(" ReadData "), std::string::npos);
}

TEST_F(ScriptActionsTest, LoadingDataDatItselfKeepsIt) {
    writeFile(data("Data.dat"), line1);
    sim.dialogs.chooseFile(data("Data.dat"));
    program.actions.loadScript();
    EXPECT_EQ(readFile(data("Data.dat")), line1);
    EXPECT_EQ(rows(), std::vector<std::string>{"True|||1||10||20||Left Click||||0||1||0"});
}

}  // namespace
}  // namespace quorvin::test
