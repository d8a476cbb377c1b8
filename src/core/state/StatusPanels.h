#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/state/StatePart.h"

namespace quorvin {

/// The six status bar panels, in order.
enum class Panel { Message, PointerX, PointerY, StopKey, StepCounter, TotalSteps };
inline constexpr int kPanelCount = 6;

/// The texts of the main window's status bar panels. The views are told of each change
/// (StatePart::Panels); a text set again unchanged tells nothing.
class StatusPanels {
  public:
    const std::string& panel(Panel p) const { return panels_[static_cast<int>(p)]; }
    void setPanel(Panel p, std::string text);
    void setListener(std::function<void(StatePart)> listener) { listener_ = std::move(listener); }

  private:
    std::array<std::string, kPanelCount> panels_;
    std::function<void(StatePart)> listener_;
};

}  // namespace quorvin
