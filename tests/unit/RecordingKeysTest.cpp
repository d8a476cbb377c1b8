// The stop key and the hot keys around a recording, with the capture library's real code
// between the user's raw input and the recorder: what is pressed during a recording, the stop
// key that ends it too, never acts after it.
#include <set>

#include "CaptureLibrary.h"
#include "PlaybackFixture.h"
#include "platform/VirtualKeys.h"

namespace quorvin::test {
namespace {

class RecordingKeysTest : public PlaybackTest, public ::testing::WithParamInterface<bool> {
  protected:
    RecordingKeysTest() : PlaybackTest(GetParam()), recorder(*graph.recorder) {
        loadCaptureLibrary();
    }
    // The user's click at a virtual time from now, as the capture and the desktop see it.
    void click(std::int64_t at, int x, int y) {
        sim.loop.after(at, [this, x, y] {
            sim.desktop.userMovePointer({x, y});
            const auto now = static_cast<std::uint32_t>(sim.loop.tickCount());
            sim.hooks.play({QV_RAW_MOTION, 0, x, y, now, {}});
            sim.hooks.play({QV_RAW_BUTTON_PRESS, 1, x, y, now, {}});
        });
        sim.loop.after(at + 50, [this, x, y] {
            sim.hooks.play({QV_RAW_BUTTON_RELEASE,
                            1,
                            x,
                            y,
                            static_cast<std::uint32_t>(sim.loop.tickCount()),
                            {}});
        });
    }
    // A key of the user's at a virtual time from now, as the capture and the desktop see it.
    void key(std::int64_t at, int vk, bool down) {
        sim.loop.after(at, [this, vk, down] {
            sim.hooks.play({down ? QV_RAW_KEY_PRESS : QV_RAW_KEY_RELEASE,
                            vk,
                            0,
                            0,
                            static_cast<std::uint32_t>(sim.loop.tickCount()),
                            {}});
            down ? sim.desktop.userKeyDown(vk) : sim.desktop.userKeyUp(vk);
        });
    }
    // Records two clicks; the stop key ends the recording, held for holdMs.
    void recordTwoClicks(int holdMs) {
        click(500, 100, 100);
        click(1500, 200, 200);
        key(2500, vk::Escape, true);
        key(2500 + holdMs, vk::Escape, false);
        recorder.toggleRecording();
        sim.loop.runFor(500);
        ASSERT_EQ(program.runButtons.record().caption, "ESCAPE TO STOP");
        sim.loop.runFor(2500);
        ASSERT_EQ(program.runButtons.record().caption, "RECORD");
        ASSERT_EQ(program.steps.count(), 2);
    }
    // How many left presses the desktop was sent.
    int leftPresses() const {
        int n = 0;
        for (const auto& e : sim.desktop.trace()) {
            if (e.what.rfind("mouse ", 0) == 0 &&
                (std::stoul(e.what.substr(6), nullptr, 16) & MouseFlag::LeftDown))
                ++n;
        }
        return n;
    }

    Recorder& recorder;
};

TEST_P(RecordingKeysTest, TheStopKeyThatEndedARecordingStopsNoRunAfterIt) {
    for (int holdMs : {20, 100, 500, 5000}) {
        SCOPED_TRACE(holdMs);
        program.steps.clear();
        recordTwoClicks(holdMs);
        // START while the key may still be down: both steps play, every time.
        for (int run = 0; run < 2; ++run) {
            sim.desktop.clearTrace();
            playback.runner.start();
            EXPECT_FALSE(program.run.stoppedByKey);
            EXPECT_EQ(leftPresses(), 2);
        }
        sim.loop.runFor(5000);  // let go of by now
    }
}

TEST_P(RecordingKeysTest, HotKeysPressedDuringARecordingDoNothingAfterIt) {
    sim.dialogs.setBoxDuration(100);
    click(500, 100, 100);
    key(800, vk::F12, true);
    key(830, vk::F12, false);
    key(900, vk::F10, true);
    key(930, vk::F10, false);
    click(1500, 200, 200);
    key(1800, vk::F11, true);  // held until after the end
    key(2500, vk::Escape, true);
    key(2530, vk::Escape, false);
    key(3500, vk::F11, false);
    recorder.toggleRecording();
    sim.loop.runFor(5000);
    ASSERT_EQ(program.runButtons.record().caption, "RECORD");
    const auto rows = readFile(data("Data.dat"));
    EXPECT_NE(rows.find("||100||100||Left Click||"), std::string::npos) << rows;
    EXPECT_EQ(program.steps.cell(0, ColX), "100");  // F12 wrote no place into row 1
    for (const auto& text : sim.dialogs.boxTexts()) EXPECT_NE(text, "Paused. Press OK to resume.");
    EXPECT_EQ(program.steps.focusRow(), 0);  // F11 moved nothing
    EXPECT_EQ(program.steps.selectedCount(), 1);
    // Pressed anew after the recording, they act.
    sim.desktop.userMovePointer({321, 123});
    sim.loop.runFor(100);
    sim.desktop.userTapKey(vk::F12);
    sim.loop.runFor(300);
    EXPECT_EQ(program.steps.cell(0, ColX), "321");
    sim.desktop.userTapKey(vk::F11);
    sim.loop.runFor(300);
    EXPECT_EQ(program.steps.focusRow(), 1);
}

INSTANTIATE_TEST_SUITE_P(PollingAndResting, RecordingKeysTest, ::testing::Bool());

}  // namespace
}  // namespace quorvin::test
