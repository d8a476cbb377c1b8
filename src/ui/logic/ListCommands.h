#pragma once

#include <string>

#include "ui/logic/GridCell.h"

namespace quorvin {

class StepList;
class StepOps;
class ControlsState;
class StatusPanels;
class StatusLine;
class ScriptStore;
class ErrorLog;
class Dialogs;

/// The grid menu's items as they are enabled when it opens.
struct GridMenu {
    static constexpr const char* kClearCaption = "Clear the List";
    static constexpr const char* kDuplicateCaption = "Duplicate Cells in Column";

    bool insertEnabled = true;
    bool removeEnabled = true;
    bool duplicateEnabled = true;
    std::string removeCaption = "Remove";
};

/// The grid's context menu commands and the "Change number of steps" panel.
class ListCommands {
  public:
    /// What the commands read and change: the list and its row operations, the window's
    /// state, the status bar, the autosave (and its path), the error log and the questions.
    struct Parts {
        StepList& steps;
        StepOps& ops;
        ControlsState& controls;
        StatusPanels& panels;
        StatusLine& status;
        ScriptStore& store;
        const std::string& autosavePath;
        ErrorLog& log;
        Dialogs& dialogs;
    };
    ListCommands(Parts parts, GridCell& cell) : p_(parts), cell_(cell) {}

    /// A right-button release over the grid: hitRow is the 0-based row under the pointer or -1.
    void openMenu(int hitRow);
    const GridMenu& menu() const { return menu_; }

    void addNew();
    void insert();
    void remove();
    void clear();
    void checkAll();
    void uncheckAll();
    void invertChecked();
    void selectAll();
    void invertSelected();
    /// Moves the selected steps one row up (-1) or down (+1), keeping them selected, and
    /// numbers the rows again; nothing moves when a selected step is already at that end.
    void moveSelected(int direction);
    /// The selected steps as script lines (CR LF after each), for the clipboard.
    std::string copySelected() const;
    /// Script lines put in after the focus row (at the end without one), selected; a text
    /// with a line that is not a step is refused whole, with a message. Returns the count.
    int paste(const std::string& text);
    static constexpr const char* kNotSteps =
        "The clipboard holds no steps: only script lines can be pasted.";
    void duplicate();

    // The steps panel.
    void openStepsPanel();
    /// The panel's text after the user changed it: characters are dropped from the end until
    /// it is empty or numeric.
    void stepsTextChanged(const std::string& text);
    const std::string& stepsText() const { return stepsText_; }
    bool stepsTextSelected() const { return stepsSelected_; }
    /// Enter runs OK and Escape Cancel; true when the key was used.
    bool stepsKey(int virtualKey);
    void stepsOk();
    void stepsCancel();

  private:
    void closeStepsPanel();
    /// Whether every row the duplicate changes still reads back with the text in the column.
    bool fitsEveryRow(int column, const std::string& text, bool selectedOnly) const;

    Parts p_;
    GridCell& cell_;
    GridMenu menu_;
    std::string stepsText_;
    bool stepsSelected_ = false;
};

}  // namespace quorvin
