#include <filesystem>

#include "Fixture.h"

namespace quorvin::test {
namespace {

using namespace std::string_literals;

class ScriptStoreTest : public ProgramTest {
  protected:
    std::string dataDat() const { return readFile(data("Data.dat")); }
    void threeRows() {
        addRow({"100", "200", "Left Click", "", "0", "5", "0"});
        addRow({"-1", "-1", "No Click", "", "0", "0", "0"}, false, "NEW");
        addRow({"-1", "-1", "No Click", "", "0", "2", "0"}, false);
    }
};

TEST_F(ScriptStoreTest, SavingRemovesUntouchedRowsAndRenumbers) {
    threeRows();
    ASSERT_TRUE(program.store.saveSteps(true));
    EXPECT_EQ(dataDat(),
              "True|||1||100||200||Left Click||||0||5||0\r\n"
              "False|||2||-1||-1||No Click||||0||2||0\r\n");
    EXPECT_EQ(rows(), (std::vector<std::string>{"True|||1||100||200||Left Click||||0||5||0",
                                                "False|||2||-1||-1||No Click||||0||2||0"}));
    EXPECT_EQ(program.panels.panel(Panel::TotalSteps), "2");
    EXPECT_EQ(program.panels.panel(Panel::Message), "Saved successfully.");
    EXPECT_TRUE(program.controls.mainFrameVisible());
    EXPECT_FALSE(program.controls.busy());
}

TEST_F(ScriptStoreTest, SavingWithoutRemovalSkipsUntouchedRowsButKeepsThem) {
    threeRows();
    ASSERT_TRUE(program.store.saveSteps(false));
    EXPECT_EQ(program.steps.count(), 3);
    EXPECT_EQ(dataDat(),
              "True|||1||100||200||Left Click||||0||5||0\r\n"
              "False|||2||-1||-1||No Click||||0||2||0\r\n");
}

TEST_F(ScriptStoreTest, AnEmptyListLeavesDataDatAlone) {
    writeFile(data("Data.dat"), "old");
    EXPECT_TRUE(program.store.saveSteps(true));
    EXPECT_EQ(dataDat(), "old");
}

TEST_F(ScriptStoreTest, AFailedSaveKeepsThePreviousFile) {
    writeFile(data("Data.dat"), "True|||1||1||1||No Click||||0||0||0\r\n");
    threeRows();
    std::filesystem::create_directory(data("Data.dat.part"));
    EXPECT_FALSE(program.store.saveSteps(true));
    EXPECT_EQ(dataDat(), "True|||1||1||1||No Click||||0||0||0\r\n");
    EXPECT_NE(errorLog().find(" SaveData 5\r\n"), std::string::npos) << errorLog();
    EXPECT_TRUE(program.controls.mainFrameVisible());
    EXPECT_FALSE(program.controls.busy());
}

TEST_F(ScriptStoreTest, ReadingAppendsRowsWithTheFilesNumbers) {
    writeFile(data("s.qvs"),
              "True|||5||1||2||Left Click||hi||0||1||0\r\n"
              "False|||9||3||4||Right Click||||1||0||2\n");
    ASSERT_TRUE(program.store.loadSteps(data("s.qvs"), false));
    EXPECT_EQ(rows(), (std::vector<std::string>{"True|||5||1||2||Left Click||hi||0||1||0",
                                                "False|||9||3||4||Right Click||||1||0||2"}));
}

TEST_F(ScriptStoreTest, LinesEndAtCrLfLfOrALoneCr) {
    const std::string a = "True|||1||1||2||No Click||a||0||1||0";
    const std::string b = "False|||2||3||4||Left Click||b||0||2||0";
    const std::string c = "True|||3||5||6||Right Click||c||0||3||0";
    for (const std::string& content : {a + "\r" + b + "\r" + c + "\r", a + "\r\n" + b + "\r" + c,
                                       a + "\n" + b + "\r\n" + c + "\n"}) {
        program.steps.clear();
        writeFile(data("Data.dat"), content);
        EXPECT_TRUE(program.store.loadSteps("", false));
        EXPECT_EQ(rows(), (std::vector<std::string>{a, b, c}));
    }
    EXPECT_EQ(errorLog(), "");
}

TEST_F(ScriptStoreTest, ALineWithMoreFieldsThanAStepHasIsToldByItsNumber) {
    writeFile(data("Data.dat"),
              "True|||1||1||2||No Click||a||0||1||0\r\n"
              "True|||2||1||2||No Click||a||b||0||1||0\r\n"
              "True|||3||1||2||No Click||c||0||1||0||\r\n");
    EXPECT_TRUE(program.store.loadSteps("", false));
    EXPECT_EQ(program.steps.count(), 3);
    EXPECT_EQ(program.store.cutLine(), 2);
    EXPECT_EQ(row(1), "True|||2||1||2||No Click||a||b||0||1");
    const std::string told =
        "Data.dat line 2 holds more fields than a step has: the step takes the first eight.";
    EXPECT_EQ(program.panels.panel(Panel::Message), told);
    EXPECT_NE(errorLog().find(told + "\r\n"), std::string::npos) << errorLog();
}

TEST_F(ScriptStoreTest, TheLineThatStoppedAReadIsKnown) {
    writeFile(data("s.qvs"), "True|||1||1||2||No Click||||0||1||0\rnot a step\r");
    EXPECT_FALSE(program.store.loadSteps(data("s.qvs"), false));
    EXPECT_EQ(program.store.badLine(), 2);
    writeFile(data("t.qvs"), "True|||1||1||2||No Click||||0||1||0\r\n");
    EXPECT_TRUE(program.store.loadSteps(data("t.qvs"), false));
    EXPECT_EQ(program.store.badLine(), 0);
    EXPECT_EQ(program.store.cutLine(), 0);
}

TEST_F(ScriptStoreTest, TextsAreUtf8AndAnOlderLatin1LineIsReadAsLatin1) {
    writeFile(data("s.qvs"),
              "True|||1||1||2||No Click||caf\xC3\xA9 \xE2\x82\xAC||0||0||0\r\n"
              "True|||2||1||2||No Click||caf\xE9 \xA3||0||0||0\r\n");
    ASSERT_TRUE(program.store.loadSteps(data("s.qvs"), false));
    EXPECT_EQ(program.steps.cell(0, ColAdditional), "caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(program.steps.cell(1, ColAdditional), "caf\xC3\xA9 \xC2\xA3");
}

TEST_F(ScriptStoreTest, AMalformedLineKeepsTheRowsBeforeIt) {
    writeFile(data("Data.dat"),
              "True|||1||1||2||No Click||||0||1||0\r\n"
              "True|||2||1||2||No Click||||0||1||0\r\n"
              "broken line\r\n"
              "True|||4||1||2||No Click||||0||1||0\r\n");
    EXPECT_FALSE(program.store.loadSteps("", false));
    EXPECT_EQ(program.steps.count(), 2);
    EXPECT_NE(errorLog().find(" ReadData 4\r\n"), std::string::npos) << errorLog();
}

TEST_F(ScriptStoreTest, ANamedFileFailsSilently) {
    writeFile(data("bad.qvs"), "nonsense\r\n");
    EXPECT_FALSE(program.store.loadSteps(data("bad.qvs"), false));
    EXPECT_FALSE(program.store.loadSteps(data("missing.qvs"), false));
    EXPECT_EQ(errorLog(), "");
}

TEST_F(ScriptStoreTest, AMissingDataDatIsCreatedEmpty) {
    EXPECT_TRUE(program.store.loadSteps("", false));
    EXPECT_TRUE(fileExists(data("Data.dat")));
    EXPECT_EQ(program.steps.count(), 0);
}

TEST_F(ScriptStoreTest, FillModeOverwritesExistingRowsOnly) {
    for (int i = 0; i < 3; ++i) addRow({"0", "0", "No Click", "", "0", "0", "0"}, false, "NEW");
    std::string five;
    for (int i = 1; i <= 5; ++i)
        five += "True|||" + std::to_string(i) + "||7||8||Left Up||||0||0||0\r\n";
    writeFile(data("five.qvs"), five);
    EXPECT_TRUE(program.store.loadSteps(data("five.qvs"), true));
    EXPECT_EQ(program.steps.count(), 3);
    EXPECT_EQ(row(2), "True|||3||7||8||Left Up||||0||0||0");
    EXPECT_EQ(program.steps.at(2).tag, "");

    program.steps.setTag(2, "NEW");
    writeFile(data("two.qvs"),
              "False|||1||1||1||No Click||||0||0||0\r\n"
              "False|||2||2||2||No Click||||0||0||0\r\n");
    EXPECT_TRUE(program.store.loadSteps(data("two.qvs"), true));
    EXPECT_EQ(row(1), "False|||2||2||2||No Click||||0||0||0");
    EXPECT_EQ(row(2), "True|||3||7||8||Left Up||||0||0||0");
    EXPECT_EQ(program.steps.at(2).tag, "NEW");
}

TEST_F(ScriptStoreTest, BinaryAndHugeLinesAreRefusedNotFatal) {
    writeFile(data("bin.qvs"), "True|||1||\0\x01\x02||2||No Click||||0||0||0\r\n"s);
    EXPECT_FALSE(program.store.loadSteps(data("bin.qvs"), false));
    writeFile(data("long.qvs"), "True|||1||" + std::string(3 << 20, '9') + "||2||x||||0||0||0");
    EXPECT_FALSE(program.store.loadSteps(data("long.qvs"), false));
    EXPECT_EQ(program.steps.count(), 0);
}

TEST_F(ScriptStoreTest, ASavedListReadsBackAsItWas) {
    addRow({"RND(1,5,0)", "-1", "Left DblClick", "%cv$c", "1", "2.5", "3"});
    addRow({"0", "0", "Right Down", "100% sure", "0", "0", "0"}, false);
    const auto before = rows();
    ASSERT_TRUE(program.store.saveSteps(false));
    program.steps.clear();
    ASSERT_TRUE(program.store.loadSteps("", false));
    EXPECT_EQ(rows(), before);
}

struct PartlyRead {
    const char* name;
    std::string content;
    int rowsRead;
    bool readReportsSuccess = false;
};

class PartlyReadAutosaveTest : public ScriptStoreTest,
                               public ::testing::WithParamInterface<PartlyRead> {};

// A save after Data.dat was read only up to a line it could not use keeps the whole original.
TEST_P(PartlyReadAutosaveTest, KeepsTheOriginalBeforeTheSaveOverwritesIt) {
    const std::string original = GetParam().content;
    writeFile(data("Data.dat"), original);
    EXPECT_EQ(program.store.loadSteps("", false), GetParam().readReportsSuccess);
    ASSERT_EQ(program.steps.count(), GetParam().rowsRead);
    ASSERT_TRUE(program.store.saveSteps(false));
    EXPECT_EQ(readFile(data("Data.dat.bak")), original);
    EXPECT_EQ(program.panels.panel(Panel::Message),
              "Data.dat could not be read in full: the original is kept as Data.dat.bak.");
    EXPECT_NE(errorLog().find("the original is kept as Data.dat.bak.\r\n"), std::string::npos);
    // Once kept, later saves write Data.dat alone.
    ASSERT_TRUE(program.store.saveSteps(false));
    EXPECT_FALSE(fileExists(data("Data.dat.bak2")));
    // A second partly read file gets a name of its own; the first backup stays.
    writeFile(data("Data.dat"), original);
    program.steps.clear();
    program.store.loadSteps("", false);
    ASSERT_TRUE(program.store.saveSteps(false));
    EXPECT_EQ(readFile(data("Data.dat.bak2")), original);
    EXPECT_EQ(readFile(data("Data.dat.bak")), original);
}

std::string manyLines(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i)
        s += "True|||" + std::to_string(i) + "||1||2||No Click||||0||0||0\r\n";
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Files, PartlyReadAutosaveTest,
    ::testing::Values(PartlyRead{"MalformedLine",
                                 "True|||1||1||2||No Click||||0||0||0\r\nnot a step\r\n"
                                 "True|||3||5||6||No Click||||0||0||0\r\n",
                                 1},
                      PartlyRead{"MoreThanTheListHolds", manyLines(32768), 32767},
                      PartlyRead{"MoreFieldsThanAStepHas",
                                 "True|||1||1||2||No Click||a||b||0||0||0\r\n", 1, true},
                      // Reads as a row whose own line would read as another row.
                      PartlyRead{"ARowItsLineWouldNotGiveBack",
                                 "True|||1||5||aTrTrue|||ue|||x||No Click||||0||0||0\r\n", 1,
                                 true}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(ScriptStoreTest, LoadingAScriptKeepsAPartlyReadDataDatFirst) {
    const std::string original = "True|||1||1||2||No Click||||0||0||0\r\nbad\r\n";
    writeFile(data("Data.dat"), original);
    program.store.loadSteps("", false);
    writeFile(data("other.qvs"), "True|||1||7||8||No Click||||0||0||0\r\n");
    sim.dialogs.chooseFile(data("other.qvs"));
    program.actions.loadScript();
    EXPECT_EQ(readFile(data("Data.dat.bak")), original);
    EXPECT_EQ(row(0), "True|||1||7||8||No Click||||0||0||0");
}

}  // namespace
}  // namespace quorvin::test
