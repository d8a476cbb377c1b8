#include <gtest/gtest.h>

#include "core/Text.h"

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

}  // namespace
}  // namespace quorvin::text
