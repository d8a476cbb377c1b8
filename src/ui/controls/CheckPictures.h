#pragma once

#include <QImage>

namespace quorvin::controls {

enum class CheckLook { Idle, Over, Pushed, Disabled };

/// The 13 x 13 picture of a box in a look, for value 0 (unchecked), 1 (checked) or
/// 2 (greyed).
QImage checkPicture(CheckLook look, int value);

}  // namespace quorvin::controls
