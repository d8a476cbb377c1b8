#include "core/startup/PlayArguments.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/steps/StepList.h"
#include "core/base/Text.h"
#include "platform/Utf8.h"

namespace quorvin {

namespace {

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool wholeNumber(const std::string& s, int& out) {
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
    return error == std::errc() && end == s.data() + s.size();
}

bool positiveNumber(const std::string& s, double& out) {
    if (!text::isNumeric(s) || text::trim(s) != s) return false;
    out = text::leadingNumber(s);
    return std::isfinite(out) && out > 0;
}

}  // namespace

std::string playUsage() {
    return "Usage: quorvin-play [--repeat N|--forever] [--speed F] [--stop-key NAME] [--quiet] "
           "SCRIPT\n"
           "Plays a Quorvin script on the current X display, without the window.\n"
           "  --repeat N       play the script N times (default 1)\n"
           "  --forever        play it again and again until the stop key\n"
           "  --speed F        divide every delay by F (2 is twice as fast); typing keeps its "
           "pace\n"
           "  --stop-key NAME  the key that stops the run: ESCAPE (default) or F1 to F10\n"
           "  --quiet          print errors only\n"
           "Exit codes:\n"
           "  0      the script ran to its end\n"
           "  1      an error (a window that was not there, a step that could not be played)\n"
           "  2      stopped by the stop key\n"
           "  3      bad arguments or a script that cannot be read\n"
           "  128+N  ended by signal N (130 for Ctrl+C, 143 for SIGTERM)\n";
}

std::variant<PlayArguments, std::string> parsePlayArguments(const std::vector<std::string>& args) {
    PlayArguments out;
    bool repeatGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--forever") {
            out.forever = true;
        } else if (a == "--quiet") {
            out.quiet = true;
        } else if (a == "--repeat" || a == "--speed" || a == "--stop-key") {
            if (!hasValue) return a + " needs a value.";
            const std::string& v = args[++i];
            if (a == "--repeat") {
                if (!wholeNumber(v, out.passes) || out.passes < 1)
                    return "--repeat needs a whole number of 1 or more, not \"" + v + "\".";
                repeatGiven = true;
            } else if (a == "--speed") {
                if (!positiveNumber(v, out.speed))
                    return "--speed needs a number above 0, not \"" + v + "\".";
            } else {
                out.stopKey = stopKeyCode(upper(v));
                if (out.stopKey == 0)
                    return "--stop-key needs ESCAPE or one of F1 to F10, not \"" + v + "\".";
            }
        } else if (a.size() > 1 && a[0] == '-') {
            return "Unknown option \"" + a + "\".";
        } else if (!out.script.empty()) {
            return "Only one script can be played, not \"" + out.script + "\" and \"" + a + "\".";
        } else {
            out.script = a;
        }
    }
    if (repeatGiven && out.forever) return "--repeat and --forever cannot go together.";
    if (out.script.empty()) return "No script is given.";
    return out;
}

std::optional<std::string> scriptProblem(const std::string& path) {
    const std::string quoted = "\"" + path + "\"";
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return "Cannot read " + quoted + ".";
    if (!S_ISREG(st.st_mode)) return quoted + " is not a file that holds a script.";
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return "Cannot read " + quoted + ".";
    ::close(fd);
    return std::nullopt;
}

std::string unplayableScript(const std::string& path, int badLine) {
    const std::string quoted = "\"" + path + "\"";
    if (badLine > 0) {
        return quoted + " is not a script Quorvin can play: line " + text::decimal(badLine) +
               " is not a step.";
    }
    return quoted + " is not a script Quorvin can play (no step could be read).";
}

std::string cutLineNotice(const std::string& path, int line) {
    return "\"" + path + "\" line " + text::decimal(line) +
           " holds more fields than a step has: the step plays the first eight.";
}

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t c = utf8::next(text, pos);
        char buf[16];
        if (c >= 0x80 && pos - start == 1) {  // a byte that is not UTF-8
            std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(c));
            out += buf;
        } else if (c < 0x20 || c == 0x7F) {
            std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(c));
            out += buf;
        } else if (c >= 0x80 && c < 0xA0) {  // C1 controls: a terminal may obey them too
            std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
            out += buf;
        } else {
            out.append(text.substr(start, pos - start));
        }
    }
    return out;
}

void scaleDelays(StepList& steps, double speed) {
    if (speed == 1) return;
    for (int r = 0; r < steps.count(); ++r) {
        for (int c : {ColMins, ColSecs}) {
            const std::string cell = steps.cell(r, c);
            if (!text::isNumeric(cell)) continue;  // the run reads it as it is
            steps.setCell(r, c, text::number(text::leadingNumber(cell) / speed));
        }
    }
}

}  // namespace quorvin
