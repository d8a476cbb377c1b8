#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/hotkeys/Binding.h"

namespace quorvin {

class Bindings;
class ControlsState;
class Dialogs;
class ErrorLog;
struct ProgramInfo;
struct RunState;

/// The hot keys panel's rules ("Hot keys"): the list of hot keys bound to scripts, and the
/// binding being made: a combination recorded from the next key pressed with its modifiers,
/// a script chosen in the Open dialog, played once, N passes or until stopped (toggle). Add,
/// Change and Remove act on the list at once and store it in Settings.ini's [HOTKEYS]; a
/// refusal is shown as the panel's message. Its widget is HotKeysPanel.
class HotKeysChoice {
  public:
    struct Parts {
        ControlsState& controls;
        Bindings& bindings;
        const RunState& run;  ///< its stop key cannot be bound
        Dialogs& dialogs;
        const ProgramInfo& info;  ///< where Settings.ini is
        ErrorLog& log;
    };
    /// Grabs the combination for a moment to learn whether it can be had, and lets it go
    /// (the program grabs it under a spare id and ungrabs that id).
    using GrabTest = std::function<GrabResult(const KeyCombo&)>;

    explicit HotKeysChoice(Parts parts) : p_(parts) {}
    /// What Add and Change ask of a combination no binding holds yet before they bind it: one
    /// that another program holds is refused ("Another program holds Ctrl+Alt+T."), and so is
    /// every one on a desktop that cannot grab (grabMessage's text). Without a test, every
    /// combination is taken to be free.
    void setGrabTest(GrabTest test) { grabTest_ = std::move(test); }

    /// Shows the panel in the grid's place, with nothing selected.
    void open();
    /// Closes the panel; the grid shows again.
    void close();

    /// The list's rows: "Ctrl+Alt+T   once   /home/u/a.qvs".
    std::vector<std::string> rows() const;
    /// The selected row; nothing when none is.
    std::optional<std::size_t> selected() const { return selected_; }
    /// Selects a row (nothing: none), and takes its binding as the one being made.
    void select(std::optional<std::size_t> row);

    /// The binding being made.
    const Binding& draft() const { return draft_; }
    /// The combination's text, "Press a hot key..." while recording, empty before.
    std::string comboShown() const;
    bool recording() const { return recording_; }
    /// The next key pressed with its modifiers becomes the combination.
    void record();
    /// A key pressed in the panel; true when recording took it. A modifier alone is waited
    /// past; a combination that cannot be bound is refused with the message.
    bool keyPressed(const KeyCombo& combo);
    /// Asks for the script in the Open dialog.
    void chooseScript();
    /// How the binding plays; a pass count below 1 counts as 1.
    void setPlay(BindingPlay play, int passes);

    /// Adds the binding being made to the list.
    void add();
    /// Puts the binding being made in the selected row's place.
    void change();
    /// Removes the selected row.
    void remove();

    /// What the panel tells the user: the last refusal or what was done.
    const std::string& message() const { return message_; }

    /// Told after each change the panel shows.
    void setListener(std::function<void()> listener) { listener_ = std::move(listener); }

  private:
    /// Why the binding being made cannot go in the place (nothing: a new row); empty when it
    /// can. Asks the grab test last.
    std::string refusal(std::optional<std::size_t> place) const;
    /// Writes the list to Settings.ini; the message says so when it cannot.
    void store();
    void say(std::string message);
    void changed() const;

    Parts p_;
    GrabTest grabTest_;
    Binding draft_;
    std::optional<std::size_t> selected_;
    bool recording_ = false;
    std::string message_;
    std::function<void()> listener_;
};

}  // namespace quorvin
