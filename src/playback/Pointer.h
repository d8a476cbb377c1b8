#pragma once

#include <optional>

#include "core/steps/ClickType.h"

namespace quorvin {

class InputSender;
class EventLoop;
class ErrorLog;

/// Pointer travel and the mouse events of a step.
class Pointer {
  public:
    Pointer(InputSender& input, EventLoop& loop, ErrorLog& log)
        : input_(input), loop_(loop), log_(log) {}

    /// Moves the pointer to (x, y) in visible two-pixel moves, diagonally first, and returns
    /// when it is there. A target off the screen is clamped to it, and the travel is bounded,
    /// so it ends even when something holds the pointer elsewhere. Its error label is
    /// "SScroll".
    void glideTo(int x, int y);
    /// The mouse events of a step's action at the pointer's position; none for a Button text
    /// that names no action.
    void click(std::optional<ClickType> type);

  private:
    void travel(int x, int y);

    InputSender& input_;
    EventLoop& loop_;
    ErrorLog& log_;
};

}  // namespace quorvin
