#include "core/ScriptFormat.h"

#include "core/Text.h"

#include <algorithm>

namespace quorvin::script {

std::string formatLine(const Step& step, int number) {
    std::string line = step.checked ? "True" : "False";
    line += "|||";
    line += text::decimal(number);
    for (int c = ColX; c <= ColRepeat; ++c) {
        line += "||";
        line += step.cells[c];
    }
    return line;
}

namespace {

// A check state as the program reads a boolean: "True", "False" in any letter case, or a
// number (non-zero is true).
std::optional<bool> parseBoolean(std::string_view s) {
    const std::string t = text::toLower(text::trim(s));
    if (t == "true") return true;
    if (t == "false") return false;
    if (text::isNumeric(t)) return text::leadingNumber(t) != 0;
    return std::nullopt;
}

}  // namespace

std::optional<Step> parseLine(std::string_view line) {
    const auto p = line.find("|||");
    if (p == std::string_view::npos) return std::nullopt;
    const auto checked = parseBoolean(line.substr(0, p));
    if (!checked) return std::nullopt;
    const std::string rest = text::replaceAll(line, *checked ? "True|||" : "False|||", "");
    const auto fields = text::split(rest, "||");
    if (fields.size() < kColumnCount) return std::nullopt;
    Step step;
    for (int c = 0; c < kColumnCount; ++c) step.cells[c] = fields[c];
    step.checked = *checked;
    return step;
}

bool roundTrips(const Step& step) {
    const auto back = parseLine(formatLine(step, 1));
    return back && back->checked == step.checked &&
           std::equal(step.cells.begin() + ColX, step.cells.end(), back->cells.begin() + ColX);
}

bool readsBack(const Step& step) {
    const std::string line = formatLine(step, 1);
    if (line.find_first_of(std::string_view("\0\r\n", 3)) != std::string::npos) return false;
    return roundTrips(step);
}

}  // namespace quorvin::script
