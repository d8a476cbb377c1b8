#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/x11/X11MapRequest.h"

namespace quorvin::test {
namespace {

using x11::parseMapChange;

constexpr unsigned char kChangeKeyboardMapping = 100;

// A ChangeKeyboardMapping request as a client sends it: the head, then the keysyms as four
// bytes each, least significant first when littleEndian.
std::vector<unsigned char> request(unsigned char first, unsigned char count, unsigned char perKey,
                                   const std::vector<std::uint32_t>& syms, bool littleEndian) {
    const std::size_t words = 2 + syms.size();
    std::vector<unsigned char> out{kChangeKeyboardMapping, count, 0, 0, first, perKey, 0, 0};
    const auto put16 = [&](std::size_t at, unsigned v) {
        out[at + (littleEndian ? 0 : 1)] = static_cast<unsigned char>(v & 0xFF);
        out[at + (littleEndian ? 1 : 0)] = static_cast<unsigned char>(v >> 8);
    };
    put16(2, static_cast<unsigned>(words));
    for (const std::uint32_t sym : syms) {
        for (int i = 0; i < 4; ++i) {
            const int shift = 8 * (littleEndian ? i : 3 - i);
            out.push_back(static_cast<unsigned char>(sym >> shift));
        }
    }
    return out;
}

bool machineIsLittleEndian() {
    const std::uint32_t one = 1;
    return *reinterpret_cast<const unsigned char*>(&one) == 1;
}

TEST(X11MapRequestTest, AClientOfEitherByteOrderBindsTheSameKeysyms) {
    const std::vector<std::uint32_t> syms{0x7f9, 0x7d9, 0x20ac, 0};  // omega, OMEGA, euro, none
    for (const bool littleEndian : {true, false}) {
        const auto bytes = request(200, 2, 2, syms, littleEndian);
        const bool swapped = littleEndian != machineIsLittleEndian();
        const auto change = parseMapChange(bytes.data(), bytes.size(), swapped);
        ASSERT_TRUE(change) << "little endian " << littleEndian;
        EXPECT_EQ(change->firstKeycode, 200u);
        EXPECT_EQ(change->count, 2u);
        EXPECT_EQ(change->perKey, 2u);
        EXPECT_EQ(change->keysyms, syms) << "little endian " << littleEndian;
    }
}

TEST(X11MapRequestTest, ARequestThatChangesNoKeyOrIsCutShortOrIsAnotherIsNothing) {
    const bool little = machineIsLittleEndian();
    auto cut = request(200, 2, 2, {1, 2, 3, 4}, little);
    cut.resize(cut.size() - 4);
    auto other = request(200, 1, 1, {1}, little);
    other[0] = 101;  // GetKeyboardMapping
    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"no keys", request(200, 0, 2, {}, little)},
        {"no keysyms per key", request(200, 2, 0, {}, little)},
        {"cut short", cut},
        {"only the head's start", std::vector<unsigned char>{kChangeKeyboardMapping, 1, 3, 0}},
        {"another request", other},
    };
    for (const auto& k : cases) {
        EXPECT_FALSE(parseMapChange(k.bytes.data(), k.bytes.size(), false)) << k.name;
    }
}

}  // namespace
}  // namespace quorvin::test
