#pragma once

namespace quorvin {

// Design places of the main window, in twips.
inline constexpr int kStartWidthTwips = 6855;
inline constexpr int kGridLeftTwips = 60;
inline constexpr int kFrameLeftTwips = 60;
/// Room the fitted grid leaves beside its columns for the vertical scroll bar.
inline constexpr int kScrollRoomTwips = 250;
/// No window or column is wider or taller than the largest X screen, 32767 pixels, at
/// 96 DPI; the window itself also keeps to the real screen (the view sees to that).
inline constexpr int kLargestScreenTwips = 32767 * 15;

/// A stored size in twips kept between 0 and the largest screen; not a number gives 0.
double boundedTwips(double twips);

}  // namespace quorvin
