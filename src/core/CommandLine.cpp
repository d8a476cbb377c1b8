#include "core/CommandLine.h"

#include <algorithm>

#include "core/Text.h"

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

}  // namespace quorvin
