#pragma once

#include <QMainWindow>
#include <array>
#include <functional>

#include "core/MainState.h"

class QLabel;
class QTableView;
class QToolButton;

namespace quorvin {

namespace controls {
class xpButton;
}
class StepList;
class StepTableModel;

/// What the window's controls do; the rules behind them live below ui/.
struct MainWindowActions {
    std::function<void()> save, load, help, start, stop, repeat;
    std::function<bool()> queryClose;  ///< true when the window may close
    std::function<void()> activated;
};

/// The main window: a view of the step list and of the main window's state.
class MainWindow : public QMainWindow {
  public:
    MainWindow(MainState& state, StepList& steps, MainWindowActions actions);
    ~MainWindow() override;

    QTableView* grid() const { return grid_; }
    /// Redraws what the state says about one aspect of the window.
    void render(Aspect what);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void buildToolbar();
    QWidget* buildFrame();
    void buildStatusBar();
    void renderButtons();
    void renderWindow();
    void renderColumns();
    void columnResized(int column, int newSize);
    double dpi() const;

    MainState& state_;
    StepList& steps_;
    MainWindowActions actions_;
    StepTableModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    std::array<QToolButton*, kToolButtonCount> tools_{};
    controls::xpButton *start_ = nullptr, *stop_ = nullptr, *repeat_ = nullptr, *record_ = nullptr,
                       *recOptions_ = nullptr;
    std::array<QLabel*, kPanelCount> panels_{};
    bool applying_ = false;  // the window is being set from the state, not by the user
};

}  // namespace quorvin
