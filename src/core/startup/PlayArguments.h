#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/keys/StopKeys.h"

namespace quorvin {

class StepList;

/// What the command-line player is asked to do.
struct PlayArguments {
    int passes = 1;        ///< --repeat N: the script N times
    bool forever = false;  ///< --forever: until the stop key
    double speed = 1;      ///< --speed F: every delay divided by F
    int stopKey = kDefaultStopKey;
    bool quiet = false;
    std::string script;
};

/// The player's arguments (without the program's name), or the text of what is wrong with
/// them.
std::variant<PlayArguments, std::string> parsePlayArguments(const std::vector<std::string>& args);
/// The usage text, ending in a line break.
std::string playUsage();
/// What keeps the script from being read, e.g. "Cannot read \"x.qvs\"."; nothing when it is
/// a plain file that can be read. A pipe or a device is refused, since reading it could wait
/// for ever.
std::optional<std::string> scriptProblem(const std::string& path);
/// Why the script cannot be played, naming the line that stopped its reading (badLine 0:
/// no line did, no step could be read).
std::string unplayableScript(const std::string& path, int badLine);
/// That the script's line holds more fields than a step has, and the step plays the first
/// eight.
std::string cutLineNotice(const std::string& path, int line);
/// The text with its control characters written out ("\x1B", "\u009B") and bytes that are
/// not UTF-8 as "\xE9", so that a script's texts printed on a terminal cannot drive it.
std::string printable(std::string_view text);
/// Divides the delay of every step by speed (2: twice as fast); typing keeps its pace.
void scaleDelays(StepList& steps, double speed);

}  // namespace quorvin
