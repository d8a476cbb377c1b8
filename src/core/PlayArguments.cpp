#include "core/PlayArguments.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "core/StepList.h"
#include "core/Text.h"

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
           "Exit codes: 0 the script ran to its end, 1 an error, 2 stopped by the stop key,\n"
           "3 bad arguments or an unreadable script.\n";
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
