#include "ui/logic/PanelActions.h"

#include "core/base/Failure.h"
#include "core/settings/Settings.h"
#include "core/state/StatusPanels.h"
#include "platform/Dialogs.h"

namespace quorvin {

void PanelActions::resetStepCounter() {
    const auto answer = dialogs_.messageBox("Reset total clicks counter?", MessageButtons::YesNo,
                                            MessageIcon::Question, title_);
    if (answer != MessageAnswer::Yes) return;
    // The panel shows what Settings.ini holds: a reset the file did not take is no reset.
    try {
        settings_.writeKeys({{"StepCounter", "0"}});
    } catch (const Failure& f) {
        dialogs_.messageBox(std::string("The step counter was not reset: ") + f.what() + ".",
                            MessageButtons::Ok, MessageIcon::Exclamation, title_);
        return;
    }
    panels_.setPanel(Panel::StepCounter, "0");
}

}  // namespace quorvin
