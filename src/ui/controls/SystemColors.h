#pragma once

#include <QColor>

#include "ui/controls/Shade.h"

namespace quorvin::controls {

inline constexpr ColorRef kButtonFace = 0x8000000F;
inline constexpr ColorRef kButtonText = 0x80000012;

/// A colour with system colours looked up in the desktop's current palette.
ColorRef resolveColor(ColorRef c);
/// The same, as Qt paints it: the one way every window turns a colour reference into a colour.
QColor toQColor(ColorRef c);

}  // namespace quorvin::controls
