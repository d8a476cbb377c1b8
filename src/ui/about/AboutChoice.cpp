#include "ui/about/AboutChoice.h"

#include <algorithm>

#include "core/state/ControlsState.h"
#include "core/net/OpenAddress.h"
#include "core/base/ProgramInfo.h"
#include "core/settings/Settings.h"
#include "core/base/Text.h"
#include "platform/Dialogs.h"

namespace quorvin {

namespace {
constexpr int kStepTwips = 200;
}  // namespace

std::vector<int> AboutChoice::slideInTops(int height, int centredTop) {
    std::vector<int> tops;
    for (int top = -height; top <= centredTop; top += kStepTwips) tops.push_back(top);
    return tops;
}

std::vector<int> AboutChoice::slideOutTops(int height, int centredTop) {
    std::vector<int> tops;
    for (int top = centredTop; top >= -height; top -= kStepTwips) tops.push_back(top);
    return tops;
}

std::string AboutChoice::buildText() {
    return "Build " + text::decimal(ProgramInfo::kBuild);
}

const std::string& AboutChoice::title() const {
    return info_.title;
}

std::string AboutChoice::email() const {
    return text::trim(settings_.read(kSupportEmailKey));
}

std::string AboutChoice::website() const {
    return text::trim(settings_.read(kWebAddressKey));
}

void AboutChoice::open() {
    if (shown_) return;
    controls_.setToolEnabled(ToolButton::About, false);
    shown_ = true;
    if (listener_) listener_();
}

void AboutChoice::close() {
    if (!shown_) return;
    shown_ = false;
    if (listener_) listener_();  // the view slides the panel out
    controls_.setToolEnabled(ToolButton::About, true);
}

void AboutChoice::mailTo() {
    // The address goes to the desktop's handler as one argument, never through a shell.
    if (const std::string address = email(); !address.empty()) {
        openWithDesktop(dialogs_, "mailto:" + address);
    }
    close();
}

void AboutChoice::visitWebsite() {
    if (const std::string address = website(); !address.empty()) {
        openWebAddress(dialogs_, address);
    }
    close();
}

void AboutChoice::updates() {
    close();
    if (openUpdates_) openUpdates_();
}

}  // namespace quorvin
