#pragma once

#include <string>
#include <vector>

namespace quorvin {

/// The program-wide word lists that start-up fills: the keystroke codes and key names of
/// the text syntax, and the window command names.
struct WordLists {
    std::vector<std::string> keyCodes;
    std::vector<std::string> keyNames;
    std::vector<std::string> winCommands;

    void fill();
};

}  // namespace quorvin
