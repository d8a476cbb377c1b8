#include "playback/WindowCommands.h"

#include <array>
#include <string_view>

#include "core/keys/KeyCodes.h"
#include "core/base/Text.h"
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

namespace {

/// What a window command acts on: the window found, where it is now, the command's text
/// and the step's X and Y cells.
struct Target {
    Desktop& desktop;
    WindowId window;
    const Rect& rect;
    const WindowCommandText& text;
    std::int16_t x, y;
};

void focus(const Target& t) {
    t.desktop.setForegroundWindow(t.window);
}

void minimize(const Target& t) {
    t.desktop.showWindow(t.window, ShowCommand::Minimize);
}

void maximize(const Target& t) {
    t.desktop.showWindow(t.window, ShowCommand::Maximize);
}

void restore(const Target& t) {
    t.desktop.showWindow(t.window, ShowCommand::Restore);
}

// -1 in a cell or a size keeps that edge or that size of the window.
void moveWindow(const Target& t) {
    const Rect& r = t.rect;
    int left = r.left, top = r.top, width = r.width(), height = r.height();
    if (t.x != -1) left = t.x;
    if (t.y != -1) top = t.y;
    if (t.text.width != -1) width = numbers::toInt16(t.text.width);
    if (t.text.height != -1) height = numbers::toInt16(t.text.height);
    t.desktop.moveWindowToBottom(t.window, {left, top, left + width, top + height});
}

void closeWindow(const Target& t) {
    t.desktop.closeWindow(t.window);
}

struct Handler {
    std::string_view name;
    void (*run)(const Target&);
};

/// The window commands by name, in the order of the names' table.
constexpr std::array<Handler, kWindowCommands.size()> kHandlers{{
    {"%winfoc", focus},
    {"%winmin", minimize},
    {"%winmax", maximize},
    {"%winrest", restore},
    {"%winmov", moveWindow},
    {"%winclose", closeWindow},
}};

constexpr bool sameNames() {
    for (std::size_t i = 0; i < kHandlers.size(); ++i) {
        if (kHandlers[i].name != kWindowCommands[i]) return false;
    }
    return true;
}
static_assert(sameNames(), "every window command of core/KeyCodes.h has its handler");

}  // namespace

bool windowCommand(Desktop& desktop, const std::string& text, std::int16_t x, std::int16_t y) {
    const auto cmd = WindowCommandText::parse(text);
    const WindowId w = cmd.byTitle() ? desktop.findWindow(cmd.window) : desktop.foregroundWindow();
    const std::optional<Rect> frame = w == 0 ? std::nullopt : desktop.windowRect(w);
    if (!frame) return false;
    const Rect& rect = *frame;
    for (const Handler& h : kHandlers) {
        if (h.name == cmd.command) h.run({desktop, w, rect, cmd, x, y});
    }
    return true;
}

}  // namespace quorvin
