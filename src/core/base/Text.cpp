#include "core/base/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quorvin::text {

std::string trim(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return std::string(s.substr(first, last - first + 1));
}

std::string toLower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::vector<std::string> split(std::string_view s, std::string_view sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto at = s.find(sep, start);
        if (at == std::string_view::npos) break;
        parts.emplace_back(s.substr(start, at - start));
        start = at + sep.size();
    }
    parts.emplace_back(s.substr(start));
    return parts;
}

std::optional<std::string_view> Lines::next() {
    if (pos_ >= s_.size()) return std::nullopt;
    const auto start = pos_;
    auto end = s_.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = s_.size();
    pos_ = end + (s_.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    return s_.substr(start, end - start);
}

std::string join(const std::vector<std::string>& parts, std::string_view sep) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out += sep;
        out += parts[i];
    }
    return out;
}

std::string replaceAll(std::string_view s, std::string_view what, std::string_view with) {
    if (what.empty()) return std::string(s);
    std::string out;
    std::size_t start = 0;
    while (true) {
        const auto at = s.find(what, start);
        if (at == std::string_view::npos) break;
        out.append(s.substr(start, at - start));
        out.append(with);
        start = at + what.size();
    }
    out.append(s.substr(start));
    return out;
}

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Collects sign, digits, one point and an exponent, skipping blanks anywhere.
std::string numberPrefix(std::string_view s) {
    std::string out;
    bool digits = false, point = false, exponent = false, expDigits = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (isBlank(c)) continue;
        if (std::isdigit(static_cast<unsigned char>(c))) {
            (exponent ? expDigits : digits) = true;
        } else if ((c == '+' || c == '-') && (out.empty() || (exponent && out.back() == 'e'))) {
        } else if (c == '.' && !point && !exponent) {
            point = true;
        } else if ((c == 'e' || c == 'E') && digits && !exponent) {
            exponent = true;
            out += 'e';
            continue;
        } else {
            break;
        }
        out += c;
    }
    if (exponent && !expDigits) out.erase(out.find('e'));
    return digits ? out : std::string();
}

}  // namespace

double leadingNumber(std::string_view s) {
    const std::string prefix = numberPrefix(s);
    if (prefix.empty()) return 0.0;
    const double v = std::strtod(prefix.c_str(), nullptr);
    return std::isfinite(v) ? v : 0.0;
}

bool isNumeric(std::string_view s) {
    const std::string t = trim(s);
    if (t.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    return end == t.c_str() + t.size() && std::isfinite(v) &&
           t.find_first_of("xXpPnN") == std::string::npos;
}

double roundHalfEven(double v) {
    return std::nearbyint(v);
}

std::string decimal(long long v) {
    return std::to_string(v);
}

std::string number(double v) {
    if (v == std::floor(v) && std::abs(v) < 1e15) return decimal(static_cast<long long>(v));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

std::string twoDecimals(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

}  // namespace quorvin::text
