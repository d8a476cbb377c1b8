#pragma once

#include <string>

#include "platform/Desktop.h"

namespace quorvin {

/// What the status bar says when the desktop lacks a capability that a feature needs.
std::string lackingMessage(Capability capability);

}  // namespace quorvin
