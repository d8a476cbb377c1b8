#pragma once

#include <memory>
#include <string>

#include "platform/Dialogs.h"
#include "platform/EventLoop.h"

namespace quorvin {

class StatusPanels;

/// Status messages in panel 1 of the status bar, cleared by the timer tmrBlank.
class StatusLine {
  public:
    StatusLine(StatusPanels& panels, EventLoop& loop, Dialogs& dialogs, std::string title);

    /// Shows text in panel 1, also in a message box when withBox; clears it after interval
    /// ms, or after 5000 ms (long) or 2000 ms when interval is 0.
    void show(const std::string& text, bool withBox = false, bool longer = false, int interval = 0);
    /// Shows text for 2 s.
    void brief(const std::string& text) { show(text); }
    /// Shows text for 5 s together with a message box.
    void boxed(const std::string& text) { show(text, true, true); }

    const Timer& blankTimer() const { return *clearTimer_; }

  private:
    StatusPanels& panels_;
    Dialogs& dialogs_;
    std::string title_;
    std::unique_ptr<Timer> clearTimer_;
};

}  // namespace quorvin
