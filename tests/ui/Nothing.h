#pragma once

#include "app/Unavailable.h"
#include "core/startup/Collaborators.h"

namespace quorvin {

/// START and the start-up panels doing nothing: the widget tests drive the program themselves.
class Nothing : public RunControl, public NoStartupPanels {
  public:
    void start() override {}
};

}  // namespace quorvin
