#pragma once

#include <string>
#include <vector>

namespace quorvin {

class ControlsState;
class StatusPanels;
class Settings;
class StatusLine;
struct RunState;

/// The stop key panel's rules ("Select new StopKey"): the keys it offers, opening it in the
/// grid's place, and OK, Cancel, Enter and Escape in its list. Its widget is StopKeyPanel.
class StopKeyChoice {
  public:
    StopKeyChoice(ControlsState& controls, StatusPanels& panels, RunState& run, Settings& settings,
                  StatusLine& status)
        : controls_(controls), panels_(panels), run_(run), settings_(settings), status_(status) {}

    /// "ESCAPE" and "F1" to "F9"; F10 to F12 are the hot keys.
    static std::vector<std::string> choices();
    /// The entry the list shows at first: the stop key's name, or the first entry for a code
    /// no entry has.
    std::string current() const;

    /// Shows the panel in the grid's place.
    void open();
    /// OK: the chosen key becomes the stop key, is shown and stored, and the panel closes.
    void ok(const std::string& listText);
    /// Cancel: the panel closes and the grid shows again.
    void cancel();
    /// A key pressed in the list: Enter acts as OK, Escape as Cancel; true when used.
    bool listKey(int virtualKey, const std::string& listText);

  private:
    ControlsState& controls_;
    StatusPanels& panels_;
    RunState& run_;
    Settings& settings_;
    StatusLine& status_;
};

}  // namespace quorvin
