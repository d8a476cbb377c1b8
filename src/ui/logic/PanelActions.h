#pragma once

#include <string>

namespace quorvin {

class Dialogs;
class StatusPanels;
class Settings;

/// What a click on the status bar's panels starts that needs no panel of its own.
class PanelActions {
  public:
    /// title is the message boxes' caption.
    PanelActions(Dialogs& dialogs, const std::string& title, Settings& settings,
                 StatusPanels& panels)
        : dialogs_(dialogs), title_(title), settings_(settings), panels_(panels) {}

    /// "Reset step counter": asks, and on Yes stores 0 and shows it; when Settings.ini cannot
    /// be written, says why and the panel keeps its count.
    void resetStepCounter();

  private:
    Dialogs& dialogs_;
    const std::string& title_;
    Settings& settings_;
    StatusPanels& panels_;
};

}  // namespace quorvin
