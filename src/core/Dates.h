#pragma once

#include <ctime>
#include <string>

namespace quorvin {

/// A date as the program stores it in settings: YYYY-MM-DD, local time.
std::string shortDate(std::time_t when);

}  // namespace quorvin
