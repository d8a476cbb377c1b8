#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/startup/Collaborators.h"

namespace quorvin {

class InputSender;
class Waiter;
class StepList;
class StatusLine;
class Dialogs;
class ErrorLog;
struct KeyAction;

/// Typing a step's text in the press/release syntax: "%" presses and "$" releases the key of
/// a code character, every other character is typed as it is.
class Keystrokes : public RecordedTextCheck {
  public:
    /// suspendKeyboardTimers stops the timers that watch the keyboard and returns what puts
    /// them back, so that the program's own keys are not taken for the user's.
    Keystrokes(InputSender& input, Waiter& waiter, StatusLine& status, Dialogs& dialogs,
               ErrorLog& log, std::string title,
               std::function<std::function<void()>()> suspendKeyboardTimers);

    /// Types a whole text: parsed once into key actions, then sent without a pause. A prefix
    /// left alone at the end of the text is typed as itself.
    void type(const std::string& text);
    /// Checks that every key pressed with "%" is released with "$"; reports the difference,
    /// and fixes the text by appending codes when automatic or when the user says Yes. Its
    /// error label is "RunTest".
    std::string balanceKeys(const std::string& text, bool automatic);
    /// Balances the Additional text of every step, as a recording leaves them.
    void checkRecordedTexts(StepList& steps) override;
    static std::string repeatText(const std::string& text, int n);

  private:
    void send(const KeyAction& action);
    /// On a desktop that cannot bind keys for them, leaves out the characters that no key of
    /// the layout types, and says so on the status bar.
    void dropUntypable(std::vector<KeyAction>& actions);
    std::string report(const std::string& text) const;
    std::string fix(std::string text) const;

    InputSender& input_;
    Waiter& waiter_;
    StatusLine& status_;
    Dialogs& dialogs_;
    ErrorLog& log_;
    std::string title_;
    std::function<std::function<void()>()> suspendKeyboardTimers_;
};

}  // namespace quorvin
