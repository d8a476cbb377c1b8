#include "ui/logic/PanelActions.h"

#include "core/MainState.h"
#include "core/Settings.h"
#include "platform/Dialogs.h"

namespace quorvin {

void PanelActions::resetStepCounter() {
    const auto answer = dialogs_.messageBox("Reset total clicks counter?", MessageButtons::YesNo,
                                            MessageIcon::Question, title_);
    if (answer != MessageAnswer::Yes) return;
    settings_.write("StepCounter", "0");
    state_.setPanel(Panel::StepCounter, "0");
}

}  // namespace quorvin
