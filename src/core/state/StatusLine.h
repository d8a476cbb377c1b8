#pragma once

#include <memory>
#include <string>

#include "core/base/Notices.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"

namespace quorvin {

class StatusPanels;

/// How long a status message stays before the panel is cleared: 2 s or 5 s.
enum class StatusTime { Brief, Long };
/// Whether a message box repeats the status message.
enum class StatusBox { None, Shown };

/// Status messages in panel 1 of the status bar, cleared by the timer tmrBlank.
class StatusLine : public Notices {
  public:
    StatusLine(StatusPanels& panels, EventLoop& loop, Dialogs& dialogs, std::string title);

    /// Shows text in panel 1 for the time, also in a message box when asked.
    void show(const std::string& text, StatusTime time = StatusTime::Brief,
              StatusBox box = StatusBox::None);
    /// Shows the text for 5 s.
    void notice(const std::string& text) override { show(text, StatusTime::Long); }
    /// Shows text in panel 1 and clears it after the milliseconds.
    void showFor(const std::string& text, int milliseconds);
    /// Shows text for 2 s.
    void brief(const std::string& text) { show(text); }
    /// Shows text for 5 s together with a message box.
    void boxed(const std::string& text) { show(text, StatusTime::Long, StatusBox::Shown); }

    const Timer& blankTimer() const { return *clearTimer_; }

  private:
    void display(const std::string& text, StatusBox box, int milliseconds);

    StatusPanels& panels_;
    Dialogs& dialogs_;
    std::string title_;
    std::unique_ptr<Timer> clearTimer_;
};

}  // namespace quorvin
