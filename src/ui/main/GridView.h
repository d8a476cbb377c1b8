#pragma once

#include <QTableView>

class QComboBox;
class QLineEdit;
class QMenu;
class QAction;

namespace quorvin {

class StepList;
class CellEditing;
class ListCommands;
struct GridCell;

/// The step grid: a view straight over the step list, its two in-place editors and its
/// context menu. It forwards the user's actions to the cell editing and list command rules and
/// shows what they decide.
class GridView : public QTableView {
  public:
    GridView(StepList& steps, GridCell& cell, CellEditing& editing, ListCommands& commands,
             QWidget* parent = nullptr);

    QLineEdit* textEditor() const { return cellText_; }
    QComboBox* dropEditor() const { return buttonList_; }
    QMenu* menu() const { return menu_; }
    /// Shows the editors as the rules left them.
    void renderEditors();
    /// Makes the view's selection and current row those of the step list.
    void pullSelection();
    /// Shows the list's selection once the events pending now have run: the program's many
    /// changes of one command or tick come to one update of the view.
    void scheduleSelectionPull();
    double dpi() const;

    /// Undo and Redo at the end of the grid's menu, enabled when they can act.
    void addUndo(std::function<void()> undo, std::function<void()> redo,
                 std::function<bool()> canUndo, std::function<bool()> canRedo);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// The grid's own keys while it has the keyboard (an open editor or panel has it first):
    /// Delete removes the selected steps and Insert inserts one, as the menu does; Ctrl+A
    /// selects all; Ctrl+Up and Ctrl+Down move the selected steps; Ctrl+C, Ctrl+X and Ctrl+V
    /// copy, cut and paste steps as script lines.
    void keyPressEvent(QKeyEvent* event) override;
    /// A press: the grid's own handling, then the rules' (which column, the focus row).
    void mousePressEvent(QMouseEvent* event) override;

  private:
    // The grid's own mouse releases, and the two editors' keys and focus; each
    // true when it used the event.
    bool filterGridMouse(QEvent* event);
    bool filterTextBox(QEvent* event);
    bool filterDropDown(QEvent* event);
    void buildEditors();
    void buildMenu();
    void pushSelection();
    void placeOver(QWidget* editor, int row, int column);
    void showMenu(const QPoint& globalPos, int row);
    /// A list command on the selection the grid shows, which then shows the outcome.
    void runCommand(const std::function<void()>& run);
    /// Tab or Shift+Tab in an editor: commit and move to the next or previous cell.
    bool tabbed(QEvent* event);

    StepList& steps_;
    GridCell& cell_;
    CellEditing& editing_;
    ListCommands& commands_;
    QLineEdit* cellText_ = nullptr;
    QComboBox* buttonList_ = nullptr;
    QMenu* menu_ = nullptr;
    QAction *undo_ = nullptr, *redo_ = nullptr;
    std::function<bool()> canUndo_, canRedo_;
    QAction *insert_ = nullptr, *remove_ = nullptr, *duplicate_ = nullptr;
    bool syncing_ = false;
    bool pullPending_ = false;
};

}  // namespace quorvin
