#pragma once

#include <string>
#include <string_view>

namespace quorvin {

/// The keystroke text a recording adds for one key going down or up: the codes of the keys
/// with names ("%s" down and "$s" up for Shift, "%F1" to "%F12" down for the function keys),
/// and for any other key, on its press, what it typed (the capture's text, UTF-8): with
/// Shift held that is the character without Shift, since the Shift is recorded around it
/// ("%sh$s" plays "H"). A key that typed nothing adds nothing.
std::string keyText(int virtualKey, bool down, std::string_view typed);

}  // namespace quorvin
