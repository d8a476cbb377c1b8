#include <filesystem>

#include "Fixture.h"
#include "core/base/Failure.h"
#include "core/settings/IniFile.h"

namespace quorvin::test {
namespace {

class IniFileTest : public ::testing::Test {
  protected:
    TempDir dir;
    std::string path = dir.file("Settings.ini");
};

TEST_F(IniFileTest, FirstWriteCreatesTheFile) {
    EXPECT_EQ(ini::read(path, "MAIN", "OnTop"), "");
    EXPECT_FALSE(fileExists(path));
    ASSERT_TRUE(ini::write(path, "MAIN", "OnTop", "1"));
    EXPECT_EQ(readFile(path), "[MAIN]\r\nOnTop=1\r\n");
    EXPECT_EQ(ini::read(path, "MAIN", "OnTop"), "1");
}

TEST_F(IniFileTest, NamesMatchWithoutLetterCase) {
    writeFile(path, "[main]\nonTOP = 1 \n");
    EXPECT_EQ(ini::read(path, "MAIN", "OnTop"), "1");
    ini::write(path, "Main", "ONTOP", "0");
    EXPECT_EQ(ini::read(path, "MAIN", "ontop"), "0");
    EXPECT_EQ(readFile(path), "[main]\r\nONTOP=0\r\n");
}

TEST_F(IniFileTest, LinesEndAtCrLfLfOrALoneCr) {
    writeFile(path, "[MAIN]\rOnTop=1\rStopKey=112\r\nHeight=7000\n");
    EXPECT_EQ(ini::read(path, "MAIN", "OnTop"), "1");
    EXPECT_EQ(ini::read(path, "MAIN", "StopKey"), "112");
    EXPECT_EQ(ini::read(path, "MAIN", "Height"), "7000");
    ini::write(path, "MAIN", "OnTop", "0");
    EXPECT_EQ(readFile(path), "[MAIN]\r\nOnTop=0\r\nStopKey=112\r\nHeight=7000\r\n");
}

TEST_F(IniFileTest, ValuesAreCutTo254Characters) {
    const std::string longValue(300, 'x');
    writeFile(path, "[MAIN]\r\nStepCounter=" + longValue + "\r\n");
    EXPECT_EQ(ini::read(path, "MAIN", "StepCounter"), std::string(254, 'x'));
}

TEST_F(IniFileTest, WritesKeepOtherSectionsKeysAndComments) {
    writeFile(path,
              "; my notes\r\n[OTHER]\r\nOnTop=5\r\n\r\n[MAIN]\r\nA=1\r\n; keep me\r\nB=2\r\n"
              "\r\n[LAST]\r\nC=3\r\n");
    ini::write(path, "MAIN", "B", "20");
    ini::write(path, "MAIN", "New", "x");
    ini::write(path, "Extra", "K", "v");
    EXPECT_EQ(readFile(path),
              "; my notes\r\n[OTHER]\r\nOnTop=5\r\n\r\n[MAIN]\r\nA=1\r\n; keep me\r\nB=20\r\n"
              "New=x\r\n\r\n[LAST]\r\nC=3\r\n[Extra]\r\nK=v\r\n");
    EXPECT_EQ(ini::read(path, "OTHER", "OnTop"), "5");
    EXPECT_EQ(ini::read(path, "MAIN", "OnTop"), "");
}

TEST_F(IniFileTest, AFailedWriteLeavesTheOldFile) {
    writeFile(path, "[MAIN]\r\nA=1\r\n");
    std::filesystem::create_directory(path + ".part");  // nothing can be written there
    EXPECT_FALSE(ini::write(path, "MAIN", "A", "2"));
    EXPECT_EQ(ini::read(path, "MAIN", "A"), "1");
}

TEST_F(IniFileTest, ManyKeysAreSetInOneReplacementOrNone) {
    writeFile(path, "[MAIN]\r\nA=1\r\n; note\r\nB=2\r\n[OTHER]\r\nA=9\r\n");
    ini::writeAll(path, "MAIN", {{"B", "20"}, {"C", "30"}, {"A", "10"}});
    EXPECT_EQ(readFile(path), "[MAIN]\r\nA=10\r\n; note\r\nB=20\r\nC=30\r\n[OTHER]\r\nA=9\r\n");
    std::filesystem::create_directory(path + ".part");
    try {
        ini::writeAll(path, "MAIN", {{"A", "11"}, {"B", "21"}});
        ADD_FAILURE() << "a write that could not be made did not throw";
    } catch (const Failure& f) {
        EXPECT_EQ(std::string(f.what()), "Cannot open " + path + ".part: Is a directory");
    }
    EXPECT_EQ(ini::read(path, "MAIN", "A"), "10");
    EXPECT_EQ(ini::read(path, "MAIN", "B"), "20");
}

}  // namespace
}  // namespace quorvin::test
