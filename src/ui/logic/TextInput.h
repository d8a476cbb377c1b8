#pragma once

#include <array>
#include <functional>
#include <string>

namespace quorvin {

class Desktop;
class Dialogs;
class ControlsState;
class WindowState;
class ScriptStore;
class StatusLine;
class StepList;
struct Options;

/// The rules of the text input dialog ("Typing & Special Commands"), in which a step's
/// Additional text is edited: what it shows, its caption picker, OK and Cancel. The dialog's
/// widget renders this state and forwards the user's actions; tests need no widget.
class TextInput {
  public:
    struct Parts {
        StepList& steps;
        ControlsState& controls;
        WindowState& window;
        Options& options;
        ScriptStore& store;
        StatusLine& status;
        Dialogs& dialogs;
        Desktop* desktop;  ///< the window under the pointer for the picker; may be null
    };
    /// balance checks that a text releases every key it presses and offers to fix it (the
    /// question and its report); settingsShowing tells whether the settings panel is out.
    TextInput(Parts parts, std::function<std::string(const std::string&)> balance,
              std::function<bool()> settingsShowing);

    /// The legend's three columns: the press codes, the release codes, and the keys that need
    /// no release with the hot keys and the window commands.
    static std::array<std::string, 3> legend();

    bool isOpen() const { return open_; }
    const std::string& text() const { return text_; }
    /// The caption picker's frame is shown: only it takes input, the dialog stays on top.
    bool pickerShown() const { return pickerShown_; }
    /// The pointer shows the picker's icon while the user drags it.
    bool dragging() const { return dragging_; }
    /// The view shows the text as a new one, selected whole (after opening).
    bool textSelected() const { return textSelected_; }

    /// Opens the dialog on a 0-based row: the main window rests, "on top" is suspended.
    void openOn(int row);
    /// The user changed the text; "%winfoc " and the like start the caption picker.
    void textChanged(const std::string& text);
    void retrieveWindow();
    void dragStarted();
    /// The icon was let go: the caption of the window under the pointer is appended.
    void dragEnded();
    void cancelPicker();
    /// OK (and Enter): the text, checked, goes into the row, which is saved; a text a script
    /// line cannot hold is refused and the dialog stays open.
    void ok();
    /// Cancel, Escape and the close box: nothing is written.
    void cancel();

    /// Called after every change of what the dialog shows.
    void setListener(std::function<void()> listener) { listener_ = std::move(listener); }

  private:
    void close();
    void changed() const;

    Parts p_;
    std::function<std::string(const std::string&)> balance_;
    std::function<bool()> settingsShowing_;
    std::function<void()> listener_;
    bool open_ = false, pickerShown_ = false, dragging_ = false, textSelected_ = false;
    bool onTopSuspended_ = false;
    int row_ = -1;
    std::string text_;
};

}  // namespace quorvin
