#include "core/hotkeys/BindingsFile.h"

#include <charconv>

#include "core/base/ErrorLog.h"
#include "core/base/Text.h"
#include "core/hotkeys/KeyComboText.h"
#include "core/settings/IniFile.h"

namespace quorvin {

namespace {

constexpr std::string_view kPasses = "passes=", kToggle = "toggle";

// The pass count of "passes=N": 1 or more, nothing for other texts.
std::optional<int> passesOf(std::string_view field) {
    if (!field.starts_with(kPasses)) return std::nullopt;
    field.remove_prefix(kPasses.size());
    int n = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), n);
    if (error != std::errc() || end != field.data() + field.size() || n < 1) return std::nullopt;
    return n;
}

}  // namespace

std::string bindingValue(const Binding& binding) {
    const std::string play = binding.play == BindingPlay::Toggle
                                 ? std::string(kToggle)
                                 : std::string(kPasses) + text::decimal(binding.passes);
    return comboText(binding.combo) + "|" + play + "|" + binding.script;
}

std::optional<Binding> parseBindingValue(std::string_view value) {
    const auto first = value.find('|');
    if (first == std::string_view::npos) return std::nullopt;
    const auto second = value.find('|', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    Binding b;
    const auto combo = parseCombo(value.substr(0, first));
    if (!combo) return std::nullopt;
    b.combo = *combo;
    const std::string play = text::toLower(text::trim(value.substr(first + 1, second - first - 1)));
    if (play == kToggle) {
        b.play = BindingPlay::Toggle;
    } else if (const auto n = passesOf(play)) {
        b.passes = *n;
    } else {
        return std::nullopt;
    }
    b.script = std::string(value.substr(second + 1));
    if (b.script.empty()) return std::nullopt;
    return b;
}

std::vector<Binding> readBindings(const std::string& settingsPath, ErrorLog& log) {
    std::vector<Binding> out;
    for (const auto& [key, value] : ini::readSection(settingsPath, kHotKeysSection)) {
        const auto b = parseBindingValue(value);
        const std::string line = key + "=" + value;
        if (!b) {
            log.note("Settings.ini [HOTKEYS] holds no hot key in \"" + line +
                     "\": it is passed over.");
            continue;
        }
        bool twice = false;
        for (const auto& had : out) twice = twice || had.combo == b->combo;
        if (twice) {
            log.note("Settings.ini [HOTKEYS] binds " + comboText(b->combo) + " again in \"" + line +
                     "\": it is passed over.");
            continue;
        }
        out.push_back(*b);
    }
    return out;
}

void writeBindings(const std::string& settingsPath, const std::vector<Binding>& bindings) {
    ini::Entries entries;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        entries.emplace_back("Key" + text::decimal(static_cast<long long>(i + 1)),
                             bindingValue(bindings[i]));
    }
    ini::replaceSection(settingsPath, kHotKeysSection, entries);
}

}  // namespace quorvin
