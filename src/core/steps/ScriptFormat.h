#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/steps/Step.h"

namespace quorvin::script {

/// Longest line a script may hold; a longer one makes the file malformed.
inline constexpr std::size_t kMaxLineLength = 1 << 20;

/// One line of a script file, without its line end:
/// check state "|||" number "||" X "||" Y "||" Button "||" Additional "||" Mins "||" Secs "||"
/// Repeat
std::string formatLine(const Step& step, int number);

/// A line read as a row, and whether the line held more fields than a row has: those are
/// not read, so the line does not come back as it was.
struct LineRead {
    Step step;
    bool fieldsLeftOver = false;
};

/// The row a line describes (tag empty, not selected); nothing when the line has no "|||",
/// a check state that is not a boolean, or fewer than eight fields.
std::optional<LineRead> readLine(std::string_view line);
/// readLine's row alone.
std::optional<Step> parseLine(std::string_view line);

/// Whether the step, written as a line, is read back with the same cells and check state.
/// Every row is checked: a cell ending in "True" (or "False") before an empty cell writes
/// the check state's own "True|||", which reading takes out.
bool roundTrips(const Step& step);
/// Whether a text the user gives the step can be stored: the step round-trips, ticked and
/// unticked, and its line holds no line break and no NUL and is not longer than a line may
/// be. A cell that ends in "|" or holds "||" makes a line that does not read back, and such
/// a line would end the reading of the whole file there.
bool readsBack(const Step& step);

}  // namespace quorvin::script
