#include "core/state/WindowGeometry.h"

#include <cmath>

#include "core/state/Layout.h"
#include "core/base/Text.h"

namespace quorvin {

WindowGeometry::WindowGeometry() : columns_{800, 600, 600, 1500, 1125, 700, 700, 800} {}

long long WindowGeometry::columnSum() const {
    double sum = 0;
    for (double w : columns_) sum = std::nearbyint(sum + w);
    return static_cast<long long>(sum);
}

void WindowGeometry::setColumnWidth(int column, double twips) {
    if (column >= 0 && column < static_cast<int>(columns_.size())) columns_[column] = twips;
}

bool WindowGeometry::fitToColumns() {
    long long sum = 0;
    for (double& w : columns_) {
        w = text::roundHalfEven(boundedTwips(w));
        sum += static_cast<long long>(w);
    }
    const int s = static_cast<int>(sum);
    if (gridWidth_ == s) return false;
    gridWidth_ = s + kScrollRoomTwips;
    const int frameWidth = gridWidth_ + 2 * kGridLeftTwips;
    width_ = 2 * kFrameLeftTwips + frameWidth;
    return true;
}

}  // namespace quorvin
