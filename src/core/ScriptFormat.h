#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Step.h"

namespace quorvin::script {

/// Longest line a script may hold; a longer one makes the file malformed.
inline constexpr std::size_t kMaxLineLength = 1 << 20;

/// One line of a script file, without its line end:
/// check state "|||" number "||" X "||" Y "||" Button "||" Additional "||" Mins "||" Secs "||"
/// Repeat
std::string formatLine(const Step& step, int number);

/// The row a line describes (tag empty, not selected); nothing when the line has no "|||",
/// a check state that is not a boolean, or fewer than eight fields.
std::optional<Step> parseLine(std::string_view line);

/// Whether the step, written as a line, is read back with the same cells and check state.
bool roundTrips(const Step& step);
/// Whether a text the user gives the step can be stored: the step round-trips and its line
/// holds no line break and no NUL. A cell that ends in "|" or holds "||" makes a line that
/// does not read back, and such a line would end the reading of the whole file there.
bool readsBack(const Step& step);

}  // namespace quorvin::script
