// Any bytes as Settings.ini, with a section and key taken from the first line: reads never
// crash, a value written is the value read back, and loading the options copes with anything.
#include <fstream>

#include "FuzzHarness.h"
#include "core/settings/IniFile.h"

using namespace quorvin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::asText(data, size);
    const auto lineEnd = input.find('\n');
    const std::string first(input.substr(0, lineEnd));
    const std::string body(lineEnd == std::string_view::npos ? "" : input.substr(lineEnd + 1));
    const auto eq = first.find('=');
    const std::string section = first.substr(0, eq),
                      key = eq == std::string::npos ? "Key" : first.substr(eq + 1);
    fuzz::SimProgram p;
    const std::string& path = p.program.info.settingsPath;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << body;
    ini::read(path, section, key);
    p.program.settings.load();
    p.program.settings.storedColumnWidths();
    p.program.settings.storedHeight();
    // Names as the program uses them: printable, no brackets, "=" or ";", no blank at the ends.
    const auto plain = [](const std::string& name) {
        if (name.empty() || name.front() == ' ' || name.back() == ' ') return false;
        for (char c : name) {
            if (c < ' ' || c > '~' || c == '[' || c == ']' || c == '=' || c == ';') return false;
        }
        return true;
    };
    const bool plainName = plain(section) && plain(key);
    if (plainName && ini::write(path, section, key, "fuzzed value")) {
        fuzz::require(ini::read(path, section, key) == "fuzzed value");
    }
    p.program.settings.save();
    return 0;
}
