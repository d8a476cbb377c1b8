#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Fixture.h"
#include "core/startup/PlayArguments.h"

namespace quorvin::test {
namespace {

TEST(PlayArgumentsTest, ReadsEveryOptionAndTheScript) {
    const auto parsed = parsePlayArguments(
        {"--repeat", "3", "--speed", "2.5", "--stop-key", "f9", "--quiet", "a b.qvs"});
    ASSERT_TRUE(std::holds_alternative<PlayArguments>(parsed));
    const auto& a = std::get<PlayArguments>(parsed);
    EXPECT_EQ(a.passes, 3);
    EXPECT_FALSE(a.forever);
    EXPECT_DOUBLE_EQ(a.speed, 2.5);
    EXPECT_EQ(a.stopKey, 120);
    EXPECT_TRUE(a.quiet);
    EXPECT_EQ(a.script, "a b.qvs");

    const auto plain = std::get<PlayArguments>(parsePlayArguments({"--forever", "s.qvs"}));
    EXPECT_TRUE(plain.forever);
    EXPECT_EQ(plain.passes, 1);
    EXPECT_EQ(plain.stopKey, kDefaultStopKey);
    EXPECT_DOUBLE_EQ(plain.speed, 1);
}

TEST(PlayArgumentsTest, WrongArgumentsAreNamed) {
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{}, "No script is given."},
        {{"--repeat", "0", "s"}, "--repeat needs a whole number of 1 or more, not \"0\"."},
        {{"--repeat", "2x", "s"}, "--repeat needs a whole number of 1 or more, not \"2x\"."},
        {{"s", "--repeat"}, "--repeat needs a value."},
        {{"--speed", "0", "s"}, "--speed needs a number above 0, not \"0\"."},
        {{"--speed", "-1", "s"}, "--speed needs a number above 0, not \"-1\"."},
        {{"--speed", "fast", "s"}, "--speed needs a number above 0, not \"fast\"."},
        {{"--stop-key", "F11", "s"}, "--stop-key needs ESCAPE or one of F1 to F10, not \"F11\"."},
        {{"--forever", "--repeat", "2", "s"}, "--repeat and --forever cannot go together."},
        {{"--loud", "s"}, "Unknown option \"--loud\"."},
        {{"a", "b"}, "Only one script can be played, not \"a\" and \"b\"."},
    };
    for (const auto& c : cases) {
        const auto parsed = parsePlayArguments(c.args);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.error;
        EXPECT_EQ(std::get<std::string>(parsed), c.error);
    }
}

class ScaleDelaysTest : public ProgramTest {};

TEST(PlayArgumentsTest, TheUsageListsEveryExitCode) {
    const std::string usage = playUsage();
    for (const char* code : {"\n  0 ", "\n  1 ", "\n  2 ", "\n  3 ", "\n  128+N "})
        EXPECT_NE(usage.find(code), std::string::npos) << code;
}

TEST(PlayArgumentsTest, OnlyAPlainReadableFileIsAScript) {
    TempDir dir;
    writeFile(dir.file("s.qvs"), "True|||1||1||1||No Click||||0||0||0\r\n");
    ASSERT_EQ(mkfifo(dir.file("pipe").c_str(), 0600), 0);
    EXPECT_EQ(scriptProblem(dir.file("s.qvs")), std::nullopt);
    EXPECT_EQ(scriptProblem(dir.file("pipe")),
              "\"" + dir.file("pipe") + "\" is not a file that holds a script.");
    EXPECT_EQ(scriptProblem(dir.path()),
              "\"" + dir.path() + "\" is not a file that holds a script.");
    EXPECT_EQ(scriptProblem(dir.file("missing")), "Cannot read \"" + dir.file("missing") + "\".");
    EXPECT_EQ(unplayableScript("s.qvs", 2),
              "\"s.qvs\" is not a script Quorvin can play: line 2 is not a step.");
    EXPECT_EQ(unplayableScript("s.qvs", 0),
              "\"s.qvs\" is not a script Quorvin can play (no step could be read).");
    EXPECT_EQ(
        cutLineNotice("s.qvs", 3),
        "\"s.qvs\" line 3 holds more fields than a step has: the step plays the first eight.");
}

TEST(PlayArgumentsTest, ControlCharactersArePrintedWrittenOut) {
    const struct {
        std::string text, printed;
    } cases[] = {
        {"Caf\xC3\xA9 \xE2\x82\xAC", "Caf\xC3\xA9 \xE2\x82\xAC"},
        {"a\x1B]0;evil\x07", "a\\x1B]0;evil\\x07"},
        {"line\r\nnext\ttab\x7F", "line\\x0D\\x0Anext\\x09tab\\x7F"},
        {"csi\xC2\x9B"
         "31m",
         "csi\\u009B"
         "31m"},
        {"latin\xE9", "latin\\xE9"},
        {std::string("nul\0", 4), "nul\\x00"},
    };
    for (const auto& c : cases) EXPECT_EQ(printable(c.text), c.printed) << c.printed;
}

TEST_F(ScaleDelaysTest, EveryDelayIsDividedAndOtherCellsStay) {
    addRow({"1", "2", "Left Click", "abc", "1", "3", "0"});
    addRow({"1", "2", "No Click", "", "0", "0.5", "2"});
    addRow({"1", "2", "No Click", "", "x", "", "0"});
    scaleDelays(program.steps, 2);
    EXPECT_EQ(program.steps.cell(0, ColMins), "0.5");
    EXPECT_EQ(program.steps.cell(0, ColSecs), "1.5");
    EXPECT_EQ(program.steps.cell(0, ColAdditional), "abc");
    EXPECT_EQ(program.steps.cell(1, ColSecs), "0.25");
    EXPECT_EQ(program.steps.cell(1, ColRepeat), "2");
    // Cells the run reads leniently are left for it to read as before.
    EXPECT_EQ(program.steps.cell(2, ColMins), "x");
    EXPECT_EQ(program.steps.cell(2, ColSecs), "");
}

}  // namespace
}  // namespace quorvin::test
