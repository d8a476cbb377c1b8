#include <gtest/gtest.h>

#include "core/steps/ScriptFormat.h"

namespace quorvin::script {
namespace {

using namespace std::string_literals;

Step makeStep(std::array<std::string, 8> cells, bool checked) {
    Step s;
    s.cells = std::move(cells);
    s.checked = checked;
    return s;
}

TEST(ScriptFormatTest, WritesTheWorkedExamples) {
    EXPECT_EQ(formatLine(makeStep({"9", "100", "200", "Left Click", "", "0", "5", "0"}, true), 1),
              "True|||1||100||200||Left Click||||0||5||0");
    EXPECT_EQ(formatLine(makeStep({"", "-1", "-1", "No Click", "", "0", "2", "0"}, false), 2),
              "False|||2||-1||-1||No Click||||0||2||0");
}

TEST(ScriptFormatTest, ReadsALineBack) {
    const auto s = parseLine("True|||7||100||200||Left Click||%cv$c||0||5||RND(1,3,0)");
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->checked);
    EXPECT_EQ(s->cells, (std::array<std::string, 8>{"7", "100", "200", "Left Click", "%cv$c", "0",
                                                    "5", "RND(1,3,0)"}));
    EXPECT_EQ(s->tag, "");
}

TEST(ScriptFormatTest, RefusesMalformedLines) {
    for (const char* bad : {"", "hello", "True||1||2||3||4||5||6||7", "Maybe|||1||2||3||4||5||6||7",
                            "True|||1||2||3||4||5||6", "|||1||2||3||4||5||6||7"}) {
        EXPECT_FALSE(parseLine(bad)) << bad;
    }
}

TEST(ScriptFormatTest, TextsAreNotEscaped) {
    // A "||" in a text splits it on reading: the fields after it move along.
    const auto s = parseLine("True|||1||1||2||No Click||a||b||0||5||0");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->cells[ColAdditional], "a");
    EXPECT_EQ(s->cells[ColMins], "b");
    // The line held a field more than a row has: it is not read, and that is told.
    EXPECT_TRUE(readLine("True|||1||1||2||No Click||a||b||0||5||0")->fieldsLeftOver);
    EXPECT_TRUE(readLine("True|||1||1||2||No Click||a||0||5||0||")->fieldsLeftOver);
    EXPECT_FALSE(readLine("True|||1||1||2||No Click||a||0||5||0|")->fieldsLeftOver);
    EXPECT_FALSE(readLine("True|||1||1||2||No Click||a||0||5||0")->fieldsLeftOver);
    // "True|||" inside a text is lost.
    const auto t = parseLine("True|||1||1||2||No Click||xTrue|||y||0||5||0");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->cells[ColAdditional], "xy");
}

TEST(ScriptFormatTest, EveryRowIsCheckedForReadingBack) {
    const struct {
        std::array<std::string, 8> cells;
        bool checked, readsBack;
    } cases[] = {
        {{"1", "1", "2", "No Click", "say hello", "", "5", "0"}, true, true},
        // "True" before an empty cell writes "True|||", which reading takes out.
        {{"1", "1", "2", "No Click", "say True", "", "5", "0"}, true, false},
        {{"1", "1", "2", "No Click", "say False", "", "5", "0"}, false, false},
        // Unticked later, the row would write "False|||".
        {{"1", "1", "2", "No Click", "say False", "", "5", "0"}, true, false},
        {{"1", "1", "2", "No Click", "say True", "0", "5", "0"}, true, true},
        {{"1", "1", "2", "No Click", "a||b", "0", "5", "0"}, true, false},
        {{"1", "1", "2", "No Click", "x", "0", "5", "a||b"}, true, false},
        {{"1", "1", "2", "No Click", "nul\0here"s, "0", "5", "0"}, true, false},
        {{"1", "1", "2", "No Click", "cr\rhere", "0", "5", "0"}, true, false},
        {{"1", "1", "2", "No Click", std::string(kMaxLineLength, 'x'), "0", "5", "0"}, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readsBack(makeStep(c.cells, c.checked)), c.readsBack)
            << c.cells[ColAdditional].substr(0, 20) << " / " << c.cells[ColRepeat];
    }
}

}  // namespace
}  // namespace quorvin::script
