#include "Journey.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace quorvin::test::journey {

namespace fs = std::filesystem;

std::vector<std::string> caseFiles(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".case") out.push_back(entry.path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string caseName(const std::string& file) {
    std::string name = fs::path(file).stem().string();
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

CaseFile readCase(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    CaseFile c;
    c.path = path;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text.compare(at, 4, "--- ") == 0) {
            c.expected = text.substr(at);
            c.expectedLine = static_cast<int>(c.input.size()) + 1;
            break;
        }
        const std::size_t end = std::min(text.find('\n', at), text.size());
        c.input.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return c;
}

void rewriteExpected(const CaseFile& c, const std::string& actual) {
    std::ofstream out(c.path, std::ios::binary);
    for (const auto& line : c.input) out << line << '\n';
    out << actual;
}

namespace {

/// The lines of a text; a last line without its line end is marked as such.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string::npos) {
            out.push_back(text.substr(at) + "  (no line end)");
            break;
        }
        out.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

constexpr std::size_t kContext = 3;  // lines of what is the same, either side
constexpr std::size_t kShown = 20;   // lines shown of each side's difference

void show(std::ostringstream& out, const char* mark, const std::vector<std::string>& from,
          std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last && i < first + kShown; ++i) out << mark << from[i] << '\n';
    if (last > first + kShown) out << mark << "... " << last - first - kShown << " more\n";
}

}  // namespace

std::string difference(const CaseFile& c, const std::string& actual) {
    const auto want = lines(c.expected), got = lines(actual);
    std::size_t same = 0;
    while (same < want.size() && same < got.size() && want[same] == got[same]) ++same;
    std::size_t tail = 0;
    while (tail < want.size() - same && tail < got.size() - same &&
           want[want.size() - 1 - tail] == got[got.size() - 1 - tail])
        ++tail;
    std::ostringstream out;
    out << c.path << ":" << c.expectedLine + static_cast<int>(same)
        << ": the output differs from the expected part (- expected, + actual):\n";
    const std::size_t from = same > kContext ? same - kContext : 0;
    show(out, "  ", want, from, same);
    show(out, "- ", want, same, want.size() - tail);
    show(out, "+ ", got, same, got.size() - tail);
    show(out, "  ", want, want.size() - tail, std::min(want.size(), want.size() - tail + kContext));
    return out.str();
}

}  // namespace quorvin::test::journey
