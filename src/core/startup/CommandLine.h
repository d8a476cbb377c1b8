#pragma once

#include <optional>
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

/// "--help" or "--version" alone on the command line: the text to print instead of starting
/// the window; nothing for any other command line, which keeps its meaning.
/// Takes "--tray" (start with the window hidden in the tray) out of the arguments; true when
/// it was there.
bool takeTrayOption(std::vector<std::string>& args);

std::optional<std::string> informationRequest(const std::vector<std::string>& args);

}  // namespace quorvin
