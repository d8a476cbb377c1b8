#include <gtest/gtest.h>

#include "platform/Utf8.h"

namespace quorvin::utf8 {
namespace {

TEST(Utf8Test, WalksCodePointsAndReadsBrokenBytesAsLatin1) {
    const struct {
        const char* bytes;
        std::u32string points;
    } cases[] = {
        {"abc", U"abc"},
        {"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
        {"\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u20AC\U0001F600"},
        {"\xE6\x97\xA5\xE6\x9C\xAC", U"\u65E5\u672C"},
        // A stray continuation byte, a lead byte cut off at the end or by an ASCII byte.
        {"a\x80"
         "b",
         U"a\u0080b"},
        {"ab\xC3", U"ab\u00C3"},
        {"\xE2\x82x", U"\u00E2\u0082x"},
        // An overlong slash, a surrogate, a lead byte beyond U+10FFFF: byte by byte.
        {"\xC0\xAF", U"\u00C0\u00AF"},
        {"\xED\xA0\x80", U"\u00ED\u00A0\u0080"},
        {"\xF5\x80\x80\x80", U"\u00F5\u0080\u0080\u0080"},
        {"caf\xE9", U"caf\u00E9"},
    };
    for (const auto& c : cases) EXPECT_EQ(decode(c.bytes), c.points) << c.bytes;
}

TEST(Utf8Test, EncodesWhatItDecodes) {
    for (char32_t c : {U'a', U'\u00E9', U'\u20AC', U'\u65E5', U'\U0001F600'}) {
        EXPECT_EQ(decode(encode(c)), std::u32string(1, c));
    }
    EXPECT_EQ(encode(0xD800), "");
    EXPECT_EQ(encode(0x110000), "");
}

TEST(Utf8Test, AnOlderLatin1LineIsReadAsLatin1AndUtf8StaysAsItIs) {
    EXPECT_EQ(fromUtf8OrLatin1("plain"), "plain");
    EXPECT_EQ(fromUtf8OrLatin1("caf\xC3\xA9 \xE2\x82\xAC"), "caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(fromUtf8OrLatin1("caf\xE9 \xA3"
                               "5"),
              "caf\xC3\xA9 \xC2\xA3"
              "5");
    EXPECT_TRUE(isValid("\xF0\x9F\x98\x80"));
    EXPECT_FALSE(isValid("\xF0\x9F\x98"));
}

}  // namespace
}  // namespace quorvin::utf8
