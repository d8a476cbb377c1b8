#include <gtest/gtest.h>

#include "core/base/Text.h"

namespace quorvin::text {
namespace {

TEST(TextTest, LeadingNumberReadsLeniently) {
    const struct {
        const char* in;
        double out;
    } cases[] = {
        {"", 0},    {"abc", 0}, {"12", 12},   {" 1 2 ", 12},  {"12a", 12},
        {"1a2", 1}, {"-3", -3}, {"3.9", 3.9}, {"1.2.3", 1.2}, {"1e2", 100},
        {"1e", 1},  {"+7x", 7}, {"-", 0},     {".5", 0.5},    {"5-", 5},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(leadingNumber(c.in), c.out) << c.in;
}

TEST(TextTest, IsNumericNeedsOneWholeNumber) {
    for (const char* yes : {"007", " 12 ", "1.5", "-01", "1e2", "+4"}) {
        EXPECT_TRUE(isNumeric(yes)) << yes;
    }
    for (const char* no : {"", " ", "abc", "12a", "0x10", "nan", "inf", "1 2", "--1"}) {
        EXPECT_FALSE(isNumeric(no)) << no;
    }
}

TEST(TextTest, RoundsHalvesToEven) {
    EXPECT_EQ(roundHalfEven(0.5), 0);
    EXPECT_EQ(roundHalfEven(1.5), 2);
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(roundHalfEven(2.51), 3);
}

TEST(TextTest, SplitKeepsEmptyFields) {
    EXPECT_EQ(split("a||b||||c", "||"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(split("", ","), (std::vector<std::string>{""}));
    EXPECT_EQ(replaceAll("True|||1True|||", "True|||", ""), "1");
}

TEST(TextTest, LinesEndAtCrLfLfOrALoneCr) {
    const struct {
        const char* text;
        std::vector<std::string_view> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\rc\r", {"a", "b", "c"}},
        {"a\r\nb\rc\r\n", {"a", "b", "c"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\r\n\r\n", {"", ""}},
    };
    for (const auto& c : cases) {
        std::vector<std::string_view> got;
        Lines lines(c.text);
        while (const auto line = lines.next()) got.push_back(*line);
        EXPECT_EQ(got, c.lines) << c.text;
    }
}

}  // namespace
}  // namespace quorvin::text
