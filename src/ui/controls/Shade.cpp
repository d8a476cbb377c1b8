#include "ui/controls/Shade.h"

#include <algorithm>
#include <cctype>

namespace quorvin::controls {

ColorRef shadeColor(ColorRef c, int d) {
    const auto clamp = [](int v) { return std::clamp(v, 0, 255); };
    const int b = blue(c);
    return rgb(clamp(red(c) + d), clamp(green(c) + d), clamp(b + (d * b) / 192));
}

std::optional<char> accessKey(const std::string& caption) {
    if (caption.size() < 2) return std::nullopt;
    const auto lower = [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    };
    auto p = caption.find('&');
    if (p == std::string::npos || p + 1 >= caption.size()) return std::nullopt;
    if (caption[p + 1] != '&') return lower(caption[p + 1]);
    // An escaped "&&": look at the next "&" only.
    p = caption.find('&', p + 2);
    if (p == std::string::npos || p + 1 >= caption.size() || caption[p + 1] == '&') {
        return std::nullopt;
    }
    return lower(caption[p + 1]);
}

}  // namespace quorvin::controls
