#include "core/Layout.h"

#include "core/MainState.h"
#include "core/Text.h"

namespace quorvin {

double boundedTwips(double twips) {
    if (!(twips > 0)) return 0;
    return twips < kLargestScreenTwips ? twips : kLargestScreenTwips;
}

void fitToColumns(MainState& state) {
    long long sum = 0;
    for (double& w : state.columnWidths) {
        w = text::roundHalfEven(boundedTwips(w));
        sum += static_cast<long long>(w);
    }
    const int s = static_cast<int>(sum);
    if (state.gridWidthTwips == s) return;
    state.gridWidthTwips = s + kScrollRoomTwips;
    const int frameWidth = state.gridWidthTwips + 2 * kGridLeftTwips;
    state.widthTwips = 2 * kFrameLeftTwips + frameWidth + state.borderWidthTwips;
    state.notify(Aspect::Columns);
    state.notify(Aspect::Window);
}

}  // namespace quorvin
