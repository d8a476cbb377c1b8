#pragma once

namespace quorvin {

class MainState;

// Design places of the main window, in twips.
inline constexpr int kStartWidthTwips = 6855;
inline constexpr int kGridLeftTwips = 60;
inline constexpr int kFrameLeftTwips = 60;

/// Fits the grid, its frame and the window to the column widths (rounded to whole twips,
/// halves to even) and records them.
void fitToColumns(MainState& state);

}  // namespace quorvin
