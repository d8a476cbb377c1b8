#pragma once

namespace quorvin {

class Program;

/// What a click on the status bar's panels starts, and the commands behind them that do not
/// need the settings dialog's window.
class PanelActions {
  public:
    explicit PanelActions(Program& program) : p_(program) {}

    /// "Change StopKey": the stop key panel in place of the grid.
    /// "Reset step counter": asks, and on Yes stores 0 and shows it.
    void resetStepCounter();

  private:
    Program& p_;
};

}  // namespace quorvin
