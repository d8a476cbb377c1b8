// The capture library's own rules: which raw events become which of the six events, and when
// a second press is a double click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaptureLibrary.h"

namespace quorvin::test {
namespace {

std::vector<std::string> delivered;

void record(void*, int event, int code, int x, int y) {
    delivered.push_back(std::to_string(event) + ":" + std::to_string(code) + "@" +
                        std::to_string(x) + "," + std::to_string(y));
}

class CaptureLibraryTest : public ::testing::Test {
  protected:
    CaptureLibraryTest() {
        delivered.clear();
        const QvReceiver r{nullptr, &record, 500, 4, nullptr};
        InitMouse(&r, 1);
        InitKeys(&r, 2);
    }
    static void press(int button, int x, int y, std::uint32_t time) {
        const QvRawEvent e{QV_RAW_BUTTON_PRESS, button, x, y, time, ""};
        MouseProc(&e);
    }
};

TEST_F(CaptureLibraryTest, ASecondPressIsADoubleClickOnlyWithinTheTimeAndTheDistance) {
    const struct {
        const char* what;
        int button2, x2, y2;
        std::uint32_t time2;
        bool doubleClick;
    } cases[] = {
        {"same place, in time", 1, 100, 100, 1400, true},
        {"four pixels off, at the time's end", 1, 104, 96, 1500, true},
        {"five pixels off", 1, 105, 100, 1100, false},
        {"too late", 1, 100, 100, 1501, false},
        {"the other button", 2, 100, 100, 1100, false},
    };
    for (const auto& c : cases) {
        delivered.clear();
        const QvReceiver r{nullptr, &record, 500, 4, nullptr};
        InitMouse(&r, 1);  // a new recording: no earlier press counts
        press(1, 100, 100, 1000);
        press(c.button2, c.x2, c.y2, c.time2);
        ASSERT_EQ(delivered.size(), 2u) << c.what;
        EXPECT_EQ(delivered[1].substr(0, 2), c.doubleClick ? "4:" : "1:") << c.what;
    }
}

TEST_F(CaptureLibraryTest, AThirdPressStartsAfreshAndTheClockMayWrap) {
    press(1, 10, 10, 0xFFFFFF00u);
    press(1, 10, 10, 0x00000010u);  // 0x110 ms later across the wrap: a double click
    press(1, 10, 10, 0x00000020u);  // a third press is a press again
    EXPECT_EQ(delivered, (std::vector<std::string>{"1:1@10,10", "4:1@10,10", "1:1@10,10"}));
}

TEST_F(CaptureLibraryTest, MovesReleasesAndKeysPassThrough) {
    const QvRawEvent events[] = {{QV_RAW_MOTION, 0, -5, 7, 1, ""},
                                 {QV_RAW_BUTTON_RELEASE, 2, 3, 4, 2, ""},
                                 {QV_RAW_KEY_PRESS, 65, 0, 0, 3, "a"},
                                 {QV_RAW_KEY_RELEASE, 65, 0, 0, 4, ""}};
    MouseProc(&events[0]);
    MouseProc(&events[1]);
    KeyProc(&events[2]);
    KeyProc(&events[3]);
    KeyProc(&events[0]);  // a mouse event handed to the key procedure delivers nothing
    EXPECT_EQ(delivered, (std::vector<std::string>{"3:0@-5,7", "2:2@3,4", "5:65@0,0", "6:65@0,0"}));
}

void recordKey(void*, int event, int code, const char* text) {
    delivered.push_back(std::to_string(event) + ":" + std::to_string(code) + " " + text);
}

TEST_F(CaptureLibraryTest, AKeyPressCarriesWhatItTypedToAReceiverOfKeys) {
    const QvReceiver r{nullptr, &record, 500, 4, &recordKey};
    InitKeys(&r, 2);
    QvRawEvent full{QV_RAW_KEY_PRESS, 0x100 + 26, 0, 0, 5, ""};
    for (std::size_t i = 0; i < sizeof full.text; ++i) full.text[i] = 'x';  // no end in the field
    const QvRawEvent events[] = {{QV_RAW_KEY_PRESS, 0x100 + 26, 0, 0, 3, "\xE2\x82\xAC"},
                                 {QV_RAW_KEY_RELEASE, 0x100 + 26, 0, 0, 4, "ignored"},
                                 {QV_RAW_KEY_PRESS, 16, 0, 0, 5, ""},
                                 full};
    for (const auto& e : events) KeyProc(&e);
    EXPECT_EQ(delivered, (std::vector<std::string>{"5:282 \xE2\x82\xAC", "6:282 ", "5:16 ",
                                                   "5:282 " + std::string(16, 'x')}));
}

TEST_F(CaptureLibraryTest, NothingIsDeliveredWithoutAReceiver) {
    InitMouse(nullptr, 0);
    press(1, 1, 1, 1);
    EXPECT_TRUE(delivered.empty());
}

}  // namespace
}  // namespace quorvin::test
