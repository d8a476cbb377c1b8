// Any cell text as a number, an RND expression or a window command: only the documented
// errors (type mismatch, overflow) come out, and a number that is accepted is in range.
#include "FuzzHarness.h"
#include "core/base/Failure.h"
#include "core/base/Text.h"
#include "playback/Numbers.h"
#include "playback/WindowCommands.h"

using namespace quorvin;

namespace {

template <typename F>
void allowFailure(F&& f) {
    try {
        f();
    } catch (const Failure&) {
        // the error path a run takes: logged under its label
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::asText(data, size));
    text::leadingNumber(text);
    allowFailure([&] {
        // No wrap-around: a value accepted is the rounded number itself.
        const double number = numbers::strict(text);
        fuzz::require(numbers::toInt16(number) == text::roundHalfEven(number));
    });
    fuzz::SimProgram p;
    allowFailure([&] { numbers::strict(p.playback.rnd.value(text, 1)); });
    p.sim.desktop.addWindow("Target", {10, 10, 210, 110});
    // A size out of range is an overflow, which ends the run.
    allowFailure([&] { windowCommand(p.sim.desktop, text, 5, 6); });
    allowFailure([&] { windowCommand(p.sim.desktop, "%winmov Target;" + text, -1, -1); });
    return 0;
}
