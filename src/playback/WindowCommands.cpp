#include "playback/WindowCommands.h"

#include "core/Text.h"
#include "platform/Desktop.h"
#include "playback/Numbers.h"

namespace quorvin {

WindowCommandText WindowCommandText::parse(const std::string& text) {
    WindowCommandText out;
    const auto blank = text.find(' ');
    const std::string part = blank == std::string::npos ? std::string() : text.substr(0, blank + 1);
    std::string rest = part.empty() ? text : text::replaceAll(text, part, "");
    out.command = part.empty() ? std::string() : part.substr(0, part.size() - 1);
    const auto semicolon = rest.find(';');
    if (semicolon != std::string::npos) {
        const auto size = text::split(text::trim(rest.substr(semicolon + 1)), ",");
        const auto field = [&](std::size_t i) {
            return (i < size.size() && !size[i].empty()) ? text::leadingNumber(size[i]) : -1.0;
        };
        out.width = field(0);
        out.height = field(1);
        rest = rest.substr(0, semicolon);
    }
    out.window = rest;
    return out;
}

bool WindowCommandText::byTitle() const {
    return text::toLower(window) != "%active";
}

bool windowCommand(Desktop& desktop, const std::string& text, std::int16_t x, std::int16_t y) {
    const auto cmd = WindowCommandText::parse(text);
    const WindowId w = cmd.byTitle() ? desktop.findWindow(cmd.window) : desktop.foregroundWindow();
    const std::optional<Rect> frame = w == 0 ? std::nullopt : desktop.windowRect(w);
    if (!frame) return false;
    const Rect& rect = *frame;
    if (cmd.command == "%winfoc") {
        desktop.setForegroundWindow(w);
    } else if (cmd.command == "%winmin") {
        desktop.showWindow(w, ShowCommand::Minimize);
    } else if (cmd.command == "%winmax") {
        desktop.showWindow(w, ShowCommand::Maximize);
    } else if (cmd.command == "%winrest") {
        desktop.showWindow(w, ShowCommand::Restore);
    } else if (cmd.command == "%winclose") {
        desktop.closeWindow(w);
    } else if (cmd.command == "%winmov") {
        int left = rect.left, top = rect.top, width = rect.width(), height = rect.height();
        if (x != -1) left = x;
        if (y != -1) top = y;
        if (cmd.width != -1) width = numbers::toInt16(cmd.width);
        if (cmd.height != -1) height = numbers::toInt16(cmd.height);
        desktop.moveWindowToBottom(w, {left, top, left + width, top + height});
    }
    return true;
}

}  // namespace quorvin
