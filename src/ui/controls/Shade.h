#pragma once

#include <optional>
#include <string>

#include "platform/Colors.h"

namespace quorvin::controls {

/// The colour moved by d: red and green by d, blue by d scaled by its own value / 192,
/// each clamped to 0..255.
ColorRef shadeColor(ColorRef c, int d);

/// The access key a caption marks with "&" ("&&" shows one "&"), in lower case; nothing when
/// it has none.
std::optional<char> accessKey(const std::string& caption);

}  // namespace quorvin::controls
