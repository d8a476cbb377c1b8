#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/hotkeys/Binding.h"

namespace quorvin {

class ErrorLog;

/// The section of Settings.ini that holds the hot keys bound to scripts. One key per binding,
/// Key1, Key2, ... in the list's order, each value three fields joined by "|":
///
///     [HOTKEYS]
///     Key1=Ctrl+Alt+T|passes=1|/home/u/a.qvs
///     Key2=Super+F5|toggle|/home/u/Ünïcode|with=and|.qvs
///
/// the combination as comboText writes it, how it plays ("passes=N" with N of 1 or more, or
/// "toggle": REPEAT until the stop key or the hot key again), and the script's path. The path
/// is the rest of the line, byte for byte (UTF-8): it may hold "|", "=" and blanks at its end;
/// only a line break cannot be stored. The keys' names and their order are not read: the lines
/// are taken in file order. Builds without hot keys read only [MAIN] and keep this section as
/// it is when they write theirs.
inline constexpr const char* kHotKeysSection = "HOTKEYS";

/// A binding as its value in the section.
std::string bindingValue(const Binding& binding);
/// The binding a value of the section holds; nothing for a value that holds none (a bad
/// combination, play, pass count or an empty path).
std::optional<Binding> parseBindingValue(std::string_view value);

/// The bindings the settings file holds, in its order: none when the file or the section is
/// missing. A line that holds no binding, or a combination met again, is passed over with a
/// line in the error log naming it.
std::vector<Binding> readBindings(const std::string& settingsPath, ErrorLog& log);
/// Writes the section anew with the bindings, every other line of the file kept. Throws a
/// Failure naming the file and the reason when it cannot be written.
void writeBindings(const std::string& settingsPath, const std::vector<Binding>& bindings);

}  // namespace quorvin
