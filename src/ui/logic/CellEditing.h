#pragma once

#include <functional>
#include <string>

#include "ui/logic/GridCell.h"

namespace quorvin {

class StepList;
class ControlsState;
class WindowState;
class StatusLine;
class ScriptStore;
class ErrorLog;
class Dialogs;

/// In-place editing of the grid's cells: which editor a click opens, what a committed text
/// must look like, and how it is written back.
class CellEditing {
  public:
    /// What the editors read and change: the list, the window's state, the status bar, the
    /// autosave, the error log and the beep.
    struct Parts {
        StepList& steps;
        ControlsState& controls;
        const WindowState& window;
        StatusLine& status;
        ScriptStore& store;
        ErrorLog& log;
        Dialogs& dialogs;
    };
    /// openTextInput opens the text input dialog on a 0-based row; empty when there is none.
    CellEditing(Parts parts, GridCell& cell, std::function<void(int row)> openTextInput = {});

    /// A press on the grid: hitRow is the 0-based row under the pointer (-1 for none) and
    /// x the pointer's distance from the grid's left edge in twips.
    void press(int button, int x, int hitRow);
    /// The grid reports a click on a row (0-based).
    void itemClick(int row);
    /// The grid's click, after press and item click: opens the editor of the current cell.
    void click();

    void textChanged(const std::string& text);
    /// A key in the text box; true when it was used (Enter commits, Escape cancels).
    bool textKey(int virtualKey);
    void textLostFocus();
    /// Enter or F2 on the grid: opens the editor of a row's cell as a click on it does.
    void openCell(int row, int column);
    /// Tab (forward) or Shift+Tab in an editor: the cell is committed, and the editor of the
    /// next or previous cell opens (X to Repeat, over Additional, whose dialog a click opens,
    /// on to the next or previous row). A text the checks refuse keeps its editor. Returns
    /// whether the key was used.
    bool tabKey(bool forward);
    void dropPicked(const std::string& name);
    void dropEscape() { cellUpdate(); }
    void dropLostFocus() { cellUpdate(); }

    /// Validates the text box's text for the current column; may change it.
    bool checkCell();
    /// Writes the open editor's value into the current cell and saves the list.
    void cellUpdate();

    static bool rndPrefix(const std::string& text);

    /// The refusal of a text that a script line cannot hold.
    static constexpr const char* kUnsavableText =
        "This text can not be saved: it may not end with | or hold ||, a line break or a NUL.";

  private:
    void refuse(const std::string& message);
    /// Whether the current row with the text in the current column is saved and read back
    /// as it stands.
    bool fitsScriptLine(const std::string& text) const;
    std::string normalised(std::string t, int column, int row);

    Parts p_;
    GridCell& cell_;
    std::function<void(int)> openTextInput_;
};

}  // namespace quorvin
