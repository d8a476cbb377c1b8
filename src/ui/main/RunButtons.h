#pragma once

#include <QWidget>
#include <functional>

class QMenu;
class QAction;

namespace quorvin {

namespace controls {
class Button;
}
class RunButtonsState;

/// What the run buttons do. A button whose action is empty is shown but cannot be pressed.
struct RunButtonActions {
    std::function<void()> start, stop, repeat, record;
    /// The record menu's items: from the selected step (true) or from the beginning.
    std::function<void(bool fromSelected)> recordFrom;
};

/// START, STOP, REPEAT, RECORD and the record options button below the grid, which opens the
/// record menu.
class RunButtons : public QWidget {
  public:
    RunButtons(RunButtonActions actions, QWidget* parent);
    /// Shows the captions, colours, enabled flags and the record menu's ticks the state holds.
    void render(const RunButtonsState& runButtons);

  private:
    controls::Button* make(const char* name, const char* tip, std::function<void()> action);
    void buildRecordMenu();

    RunButtonActions actions_;
    QMenu* recordMenu_ = nullptr;
    QAction *fromBeginning_ = nullptr, *fromSelected_ = nullptr;
    controls::Button *startButton_ = nullptr, *stopButton_ = nullptr, *repeatButton_ = nullptr,
                     *recordButton_ = nullptr, *recordOptionsButton_ = nullptr;
};

}  // namespace quorvin
