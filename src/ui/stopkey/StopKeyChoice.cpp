#include "ui/stopkey/StopKeyChoice.h"

#include "core/state/ControlsState.h"
#include "core/state/RunState.h"
#include "core/settings/Settings.h"
#include "core/state/StatusLine.h"
#include "core/state/StatusPanels.h"
#include "core/keys/StopKeys.h"
#include "core/base/Text.h"
#include "platform/VirtualKeys.h"

namespace quorvin {

std::vector<std::string> StopKeyChoice::choices() {
    std::vector<std::string> names;
    for (int i = 0; i < kStopKeyChoices; ++i) names.emplace_back(kStopKeys[i].name);
    return names;
}

std::string StopKeyChoice::current() const {
    const std::string name = stopKeyName(run_.stopKey);
    return name.empty() ? std::string(kStopKeys.front().name) : name;
}

void StopKeyChoice::open() {
    controls_.setCover(GridCover::StopKey);
}

void StopKeyChoice::ok(const std::string& listText) {
    run_.stopKey = static_cast<std::int16_t>(stopKeyCode(listText));
    panels_.setPanel(Panel::StopKey, listText);
    settings_.write("StopKey", text::decimal(run_.stopKey));
    status_.brief("StopKey successfully changed to " + stopKeyName(run_.stopKey));
    cancel();
}

void StopKeyChoice::cancel() {
    controls_.setCover(GridCover::None);
}

bool StopKeyChoice::listKey(int virtualKey, const std::string& listText) {
    if (virtualKey == vk::Return)
        ok(listText);
    else if (virtualKey == vk::Escape)
        cancel();
    else
        return false;
    return true;
}

}  // namespace quorvin
