#pragma once

#include <QColor>

#include "ui/controls/Shade.h"

namespace quorvin::controls {

/// A colour with system colours looked up in the desktop's current palette.
ColorRef resolveColor(ColorRef c);
/// The same, as Qt paints it: the one way every window turns a colour reference into a colour.
QColor toQColor(ColorRef c);

}  // namespace quorvin::controls
