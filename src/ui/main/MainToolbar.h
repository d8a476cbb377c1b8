#pragma once

#include <QToolBar>
#include <array>
#include <functional>

#include "core/state/ControlsState.h"

class QToolButton;

namespace quorvin {

/// The toolbar TB: Save, Load, Settings, About, Help (with its menu) and Exit.
class MainToolbar : public QToolBar {
  public:
    /// handlers in the buttons' order; an empty one leaves its button disabled (its window
    /// is not part of this build).
    /// showTips is the Help menu's "View Did You Know?".
    MainToolbar(std::array<std::function<void()>, kToolButtonCount> handlers,
                std::function<void()> showTips, QWidget* parent);
    /// Enables the buttons as the state says.
    void render(const ControlsState& controls);

  private:
    void addHelpMenu(const std::function<void()>& help, std::function<void()> showTips);

    std::array<std::function<void()>, kToolButtonCount> handlers_;
    std::array<QToolButton*, kToolButtonCount> buttons_{};
};

}  // namespace quorvin
