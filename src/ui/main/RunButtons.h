#pragma once

#include <QWidget>
#include <functional>

namespace quorvin {

namespace controls {
class xpButton;
}
class MainState;

/// START, STOP, REPEAT, RECORD and the record options button below the grid.
class RunButtons : public QWidget {
  public:
    /// A button whose action is empty is shown but cannot be pressed.
    RunButtons(std::function<void()> start, std::function<void()> stop,
               std::function<void()> repeat, QWidget* parent);
    /// Shows the captions, colours and enabled flags the state holds.
    void render(const MainState& state);

  private:
    controls::xpButton* make(const char* name, const char* tip, std::function<void()> action);

    std::function<void()> start_, stop_;
    controls::xpButton *startButton_ = nullptr, *stopButton_ = nullptr, *repeatButton_ = nullptr,
                       *recordButton_ = nullptr, *recordOptionsButton_ = nullptr;
};

}  // namespace quorvin
