#pragma once

#include <QMainWindow>
#include <array>
#include <functional>

#include "core/state/ControlsState.h"
#include "core/state/RunButtonsState.h"
#include "core/state/RunMode.h"
#include "core/state/StatusPanels.h"
#include "core/state/WindowState.h"

class QLabel;
class QTableView;
class QTimer;

namespace quorvin {

class ElidedLabel;

class StepList;
class StepTableModel;
struct Options;
class CellEditing;
class ListCommands;
class GridView;
class StepsPanel;
struct GridCell;

class PanelActions;
class StopKeyChoice;
class StopKeyPanel;
class HotKeysChoice;
class HotKeysPanel;
class TextInput;
class DidYouKnow;
class AboutChoice;
class AboutPanel;
class UpdateCheck;
class UpdatesWindow;
class SettingsChoice;
class SettingsPanel;
class TipsPanel;
class TextInputDialog;
class MainToolbar;
class RunButtons;

/// The rules behind the window that it forwards the user's actions to.
struct WindowRules {
    GridCell& cell;
    CellEditing& editing;
    ListCommands& commands;
    PanelActions& panels;
    StopKeyChoice& stopKey;
    TextInput& textInput;
    DidYouKnow& tips;
    SettingsChoice& settings;
    AboutChoice& about;
    UpdateCheck& updates;
    HotKeysChoice* hotKeys = nullptr;  ///< none: no hot keys panel
};

/// What the window's controls do; the rules behind them live below ui/.
struct MainWindowActions {
    std::function<void()> save, load, help, start, stop, repeat, record;
    std::function<void()> undo, redo;  ///< the user's last change to the steps, back and again
    std::function<bool()> canUndo, canRedo;
    std::function<void(bool fromSelected)> recordFrom;  ///< the record menu's items
    std::function<bool()> queryClose;                   ///< true when the window may close
    std::function<void()> activated;
};

/// The parts of the program's state that the window draws; it listens to each.
struct WindowStates {
    WindowState& window;
    ControlsState& controls;
    RunButtonsState& runButtons;
    StatusPanels& panels;
    const RunMode& mode;  ///< while a run plays, what it changes is drawn once a frame
};

/// The main window: a view of the step list and of the main window's state.
class MainWindow : public QMainWindow {
  public:
    MainWindow(WindowStates states, StepList& steps, const Options& options, WindowRules rules,
               MainWindowActions actions);
    ~MainWindow() override;

    GridView* grid() const { return grid_; }
    StepsPanel* stepsPanel() const { return stepsPanel_; }
    StopKeyPanel* stopKeyPanel() const { return stopKeyPanel_; }
    /// The hot keys panel; none when the rules have no hot keys.
    HotKeysPanel* hotKeysPanel() const { return hotKeysPanel_; }
    TextInputDialog* textInputDialog() const { return textInputDialog_; }
    TipsPanel* tipsPanel() const { return tipsPanel_; }
    SettingsPanel* settingsPanel() const { return settingsPanel_; }
    AboutPanel* aboutPanel() const { return aboutPanel_; }
    UpdatesWindow* updatesWindow() const { return updatesWindow_; }
    /// Brings the text input dialog in front when it is open.
    void raiseTextInput();
    /// Redraws what the state says about one aspect of the window.
    void render(StatePart what);

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    int frameMs() const;
    void renderStatusPanels();
    void buildToolbar();
    QWidget* buildFrame();
    void buildStatusBar();
    void sizeStatusPanels();
    /// Widens the window where the grid's columns and its vertical scroll bar do not fit.
    void makeScrollRoom();
    void renderWindow();
    void renderGridFrame();
    void renderColumns();
    void columnResized(int column, int newSize);
    void watchColumns();
    void centre(QWidget* panel);
    void showPanel(QWidget* panel, bool visible, QWidget* focus);
    double dpi() const;

    void renderPanels();
    void panelClicked(int panel);

    const Options& options_;
    WindowState& window_;
    ControlsState& controls_;
    RunButtonsState& buttonFaces_;
    StatusPanels& statusPanels_;
    const RunMode& mode_;
    StepList& steps_;
    WindowRules rules_;
    StepsPanel* stepsPanel_ = nullptr;
    StopKeyPanel* stopKeyPanel_ = nullptr;
    HotKeysPanel* hotKeysPanel_ = nullptr;
    TextInputDialog* textInputDialog_ = nullptr;
    TipsPanel* tipsPanel_ = nullptr;
    bool positionRestored_ = false;
    SettingsPanel* settingsPanel_ = nullptr;
    AboutPanel* aboutPanel_ = nullptr;
    UpdatesWindow* updatesWindow_ = nullptr;
    QTimer* colResize_ = nullptr;
    QTimer* panelsFrame_ = nullptr;  // the status bar's next frame while a run plays
    long long lastColumnSum_ = 0;
    MainWindowActions actions_;
    StepTableModel* model_ = nullptr;
    GridView* grid_ = nullptr;
    MainToolbar* toolbar_ = nullptr;
    RunButtons* runButtons_ = nullptr;
    std::array<QLabel*, kPanelCount> panels_{};
    ElidedLabel* messagePanel_ = nullptr;  // panel 1, also panels_[0]
    bool gridLostFocus_ = false;           // the grid had the focus when it was hidden or disabled
    bool applying_ = false;  // the window is being set from the state, not by the user
};

}  // namespace quorvin
