#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/StopKeys.h"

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
/// Divides the delay of every step by speed (2: twice as fast); typing keeps its pace.
void scaleDelays(StepList& steps, double speed);

}  // namespace quorvin
