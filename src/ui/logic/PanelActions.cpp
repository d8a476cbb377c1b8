#include "ui/logic/PanelActions.h"

#include "core/Program.h"
#include "platform/Dialogs.h"

namespace quorvin {

void PanelActions::resetStepCounter() {
    const auto answer = p_.platform.dialogs.messageBox(
        "Reset total clicks counter?", MessageButtons::YesNo, MessageIcon::Question, p_.info.title);
    if (answer != MessageAnswer::Yes) return;
    p_.settings.write("StepCounter", "0");
    p_.state.setPanel(Panel::StepCounter, "0");
}

}  // namespace quorvin
