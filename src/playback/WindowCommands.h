#pragma once

#include <cstdint>
#include <string>

namespace quorvin {

class Desktop;

/// What a window command text says: the command, the window and for "%winmov" the size.
struct WindowCommandText {
    std::string command;  ///< e.g. "%winmax"; empty when the text has no blank
    std::string window;   ///< the caption as written, blanks included, or "%active"
    double width = -1, height = -1;

    static WindowCommandText parse(const std::string& text);
    /// Whether the window is looked up by its caption (not "%active").
    bool byTitle() const;
};

/// Carries out a window command on another program's window by its exact caption. x and y
/// are the step's cells as written (-1 keeps the window's edge). A window that is not there
/// and an unknown command do nothing. Returns false when no window has the caption.
bool windowCommand(Desktop& desktop, const std::string& text, std::int16_t x, std::int16_t y);

}  // namespace quorvin
