#include "core/steps/ScriptFormat.h"

#include "core/base/Text.h"

#include <algorithm>
#include <utility>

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

std::optional<LineRead> readLine(std::string_view line) {
    const auto p = line.find("|||");
    if (p == std::string_view::npos) return std::nullopt;
    const auto checked = parseBoolean(line.substr(0, p));
    if (!checked) return std::nullopt;
    // Every "True|||" (or "False|||") of the line goes, not only the first; most lines have
    // just the one, and are read in place.
    const std::string_view marker = *checked ? "True|||" : "False|||";
    std::string replaced;
    std::string_view rest = line;
    if (line.find(marker) != std::string_view::npos) {
        replaced = text::replaceAll(line, marker, "");
        rest = replaced;
    }
    LineRead read;
    Step& step = read.step;
    std::size_t start = 0;
    int c = 0;
    while (c < kColumnCount) {
        const auto at = rest.find("||", start);
        if (at == std::string_view::npos) {
            step.cells[c++] = rest.substr(start);
            break;
        }
        step.cells[c++] = rest.substr(start, at - start);
        start = at + 2;
        read.fieldsLeftOver = c == kColumnCount;  // a separator after the last field
    }
    if (c < kColumnCount) return std::nullopt;
    step.checked = *checked;
    return read;
}

std::optional<Step> parseLine(std::string_view line) {
    auto read = readLine(line);
    if (!read) return std::nullopt;
    return std::move(read->step);
}

bool roundTrips(const Step& step) {
    const auto back = readLine(formatLine(step, 1));
    return back && !back->fieldsLeftOver && back->step.checked == step.checked &&
           std::equal(step.cells.begin() + ColX, step.cells.end(), back->step.cells.begin() + ColX);
}

bool readsBack(const Step& step) {
    const std::string line = formatLine(step, 1);
    if (line.size() > kMaxLineLength) return false;
    if (line.find_first_of(std::string_view("\0\r\n", 3)) != std::string::npos) return false;
    // Ticking or unticking the row later changes its check state's text, and with it what
    // reading takes out: the row must read back in either state.
    Step other = step;
    other.checked = !step.checked;
    return roundTrips(step) && roundTrips(other);
}

}  // namespace quorvin::script
