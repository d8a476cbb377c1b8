#include "platform/XdgAutostart.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace quorvin {

XdgAutostart::XdgAutostart(std::string configHome)
    : path_(std::move(configHome) + "/autostart/quorvin.desktop") {}

std::string XdgAutostart::execValue(const std::string& programPath) {
    // Inside a quoted argument, ", `, $ and \ take a backslash; the value's own escape rules
    // then double every backslash.
    std::string quoted = "\"";
    for (char c : programPath) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';  // a literal %, not a field code
        quoted += c;
    }
    quoted += '"';
    std::string value;
    for (char c : quoted) {
        if (c == '\\') value += '\\';
        value += c;
    }
    return value;
}

bool XdgAutostart::enable(const std::string& programPath) const {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
    const std::string temp = path_ + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << "[Desktop Entry]\nType=Application\nName=Quorvin\n"
            << "Comment=Plays mouse and keyboard scripts\n"
            << "Exec=" << execValue(programPath) << "\nTerminal=false\n";
        if (!out.flush()) return false;
    }
    return std::rename(temp.c_str(), path_.c_str()) == 0;
}

void XdgAutostart::disable() const {
    ::unlink(path_.c_str());
}

std::string XdgAutostart::defaultConfigHome() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config) return config;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.config";
}

}  // namespace quorvin
