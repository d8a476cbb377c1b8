#pragma once

#include <functional>
#include <string>

namespace quorvin {

/// The keystroke text a recording adds for one key going down or up: the codes of the keys
/// with names ("%s" down and "$s" up for Shift, "%F1" to "%F12" down for the function keys),
/// and for any other key, on its release, the character it types without Shift as
/// `characterOf` gives it as UTF-8 (empty: a key that types nothing adds nothing).
std::string keyText(int virtualKey, bool down, const std::function<std::string(int)>& characterOf);

}  // namespace quorvin
