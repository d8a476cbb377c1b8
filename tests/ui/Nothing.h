#pragma once

#include "core/startup/Collaborators.h"

namespace quorvin {

/// START and the start-up panels doing nothing: the widget tests drive the program themselves.
class Nothing : public RunControl, public StartupPanels {
  public:
    void start() override {}
    void showSplash() override {}
    void hideSplash() override {}
    void showRandomTip() override {}
    void checkForUpdates() override {}
    void raiseTextInput() override {}
};

}  // namespace quorvin
