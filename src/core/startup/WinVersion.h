#pragma once

#include <optional>
#include <string>

#include "platform/SystemFacts.h"

namespace quorvin {

/// The name of a system version; "GetWindowsVersion Failed" when none could be read, empty
/// when the version matches no known name.
std::string versionName(const std::optional<OsVersion>& version);

}  // namespace quorvin
