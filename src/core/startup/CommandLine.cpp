#include "core/startup/CommandLine.h"

#include <algorithm>

#include "core/base/ProgramInfo.h"
#include "core/base/Text.h"

namespace quorvin {

std::string CommandLine::join(const std::vector<std::string>& args) {
    return text::join(args, " ");
}

CommandLine CommandLine::parse(const std::string& raw) {
    // Leading blanks (from empty arguments) would otherwise end the path before it began.
    const std::string line = raw.substr(std::min(raw.find_first_not_of(' '), raw.size()));
    CommandLine cl;
    const auto slash = line.find(" /");
    cl.scriptPath = text::trim(slash == std::string::npos ? line : line.substr(0, slash));
    if (cl.scriptPath.empty()) return cl;
    const std::string rest = text::replaceAll(line, cl.scriptPath, "");
    for (const auto& piece : text::split(rest, " /")) {
        const std::string sw = text::trim(piece);
        if (sw == "nostart") cl.start = false;
        if (sw == "norep") cl.repeat = false;
    }
    return cl;
}

bool takeTrayOption(std::vector<std::string>& args) {
    const auto before = args.size();
    std::erase(args, std::string("--tray"));
    return args.size() != before;
}

std::optional<std::string> informationRequest(const std::vector<std::string>& args) {
    if (args.size() != 1) return std::nullopt;
    const std::string version = std::to_string(ProgramInfo::kMajor) + "." +
                                std::to_string(ProgramInfo::kMinor) + "." +
                                std::to_string(ProgramInfo::kBuild);
    if (args[0] == "--version") return std::string("quorvin ") + version + "\n";
    if (args[0] != "--help") return std::nullopt;
    return "Usage: quorvin [SCRIPT [/nostart] [/norep]]\n"
           "       quorvin --tray [SCRIPT [/nostart] [/norep]]\n"
           "       quorvin --help | --version\n"
           "\n"
           "Automates mouse and keyboard work: a script is a list of steps that move the\n"
           "pointer, click, type texts or act on windows, each with its delay.\n"
           "\n"
           "  SCRIPT     a script file to load into the list and play at once\n"
           "  /nostart   load the script without playing it\n"
           "  /norep     play the script once, whatever REPEAT says\n"
           "  --tray     start with the window hidden in the system tray, where the hot\n"
           "             keys bound to scripts wait (without a tray the window shows)\n"
           "\n"
           "The steps, settings and error log are kept in the data folder: $QUORVIN_HOME\n"
           "when it is set, else the program's own folder when it is writable, else\n"
           "$XDG_DATA_HOME/quorvin (~/.local/share/quorvin).\n";
}

}  // namespace quorvin
