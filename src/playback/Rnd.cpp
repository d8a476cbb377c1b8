#include "playback/Rnd.h"

#include <cmath>
#include <cstdio>
#include <random>

#include "core/state/StatusLine.h"
#include "core/base/Text.h"
#include "playback/Numbers.h"

namespace quorvin {

bool Rnd::isRnd(std::string_view text) {
    const std::string lower = text::toLower(text);
    return lower.size() >= 5 && lower.compare(0, 4, "rnd(") == 0 && lower.back() == ')';
}

double Rnd::draw() {
    // Re-seeded on every call; the call count keeps two draws in the same clock tick apart.
    std::mt19937_64 generator(seed_() * 0x9E3779B97F4A7C15ull + ++calls_);
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

std::string Rnd::format(double value, const std::string& roundoff) {
    if (roundoff == "0") return text::decimal(numbers::toInt64(std::floor(value)));
    const double places = text::roundHalfEven(numbers::strict(roundoff));
    const int n = places > 0 ? static_cast<int>(std::min(places, 15.0)) : 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", n, value);
    std::string out = buf;
    if (n > 0) {
        if (out.rfind("0.", 0) == 0)
            out.erase(0, 1);
        else if (out.rfind("-0.", 0) == 0)
            out.erase(1, 1);
    }
    return out;
}

std::string Rnd::value(const std::string& text, int stepNumber) {
    if (!isRnd(text)) return "0";
    const std::string inner = text::toLower(text).substr(4, text.size() - 5);
    auto fields = text::split(inner, ",");
    if (fields.size() != 3) {
        status_.show("Incorrect RND syntax in step #" + std::to_string(stepNumber) + " [" + text +
                         "].  Zeros assigned.",
                     StatusTime::Long);
        return "0";
    }
    for (auto& f : fields) {
        if (f.empty()) f = "0";
    }
    const double low = numbers::strict(fields[0]);
    const double span = numbers::strict(fields[1]);
    return format(low + span * draw(), fields[2]);
}

}  // namespace quorvin
