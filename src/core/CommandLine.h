#pragma once

#include <string>
#include <vector>

namespace quorvin {

/// What the command line asks for: a script to load, and whether to play and repeat it.
struct CommandLine {
    std::string scriptPath;  ///< used as written; quotes are not removed
    bool start = true;       ///< cleared by "/nostart"
    bool repeat = true;      ///< cleared by "/norep"

    /// The program's arguments joined by single blanks.
    static std::string join(const std::vector<std::string>& args);
    /// Reads a command line of the form: path [/nostart] [/norep].
    static CommandLine parse(const std::string& line);
};

}  // namespace quorvin
