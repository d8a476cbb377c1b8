#include "ui/tips/DidYouKnow.h"

#include "core/state/ControlsState.h"
#include "core/base/ErrorLog.h"
#include "core/base/Failure.h"
#include "core/base/FileIO.h"
#include "core/settings/Options.h"
#include "core/base/ProgramInfo.h"
#include "core/state/RunButtonsState.h"
#include "core/settings/Settings.h"
#include "core/state/StatusPanels.h"
#include "core/base/Text.h"
#include "ui/logic/ListCommands.h"
#include "ui/logic/SettingsCaptions.h"

namespace quorvin {

DidYouKnow::DidYouKnow(Parts parts, std::function<double()> random)
    : p_(std::move(parts)), random_(std::move(random)) {}

std::vector<std::string> DidYouKnow::tipsOf(const std::string& content) {
    std::string joined;
    for (char c : content) {
        if (c != '\r' && c != '\n') joined += c;
    }
    std::vector<std::string> tips = text::split(joined, "|");
    tips.pop_back();  // what follows the last "|" (all of it without one) is no tip
    return tips;
}

std::string DidYouKnow::replaceTokens(std::string tip) const {
    const StatusPanels& s = p_.panels;
    const RunButtonsState& b = p_.runButtons;
    namespace sc = settings_captions;
    const std::pair<const char*, std::string> tokens[] = {
        {"$ret$", "\r\n"},
        {"$AV$", p_.info.title},
        {"$B1$", kToolButtonCaptions[0]},
        {"$B2$", kToolButtonCaptions[1]},
        {"$P4$", s.panel(Panel::StopKey)},
        {"$P5$", s.panel(Panel::StepCounter)},
        {"$P6$", s.panel(Panel::TotalSteps)},
        {"$M1$", b.stop().caption},
        {"$M2$", b.record().caption},
        {"$M3$", b.repeat().caption},
        {"$S1$", sc::kChangeStopKey},
        {"$S2$", sc::kResetStepCounter},
        {"$S3$", sc::kChangeSteps},
        {"$S4$", sc::kRecAcceptEnter},
        {"$N1$", GridMenu::kDuplicateCaption},
        {"$N2$", GridMenu::kClearCaption},
        {"$N3$", p_.commands.menu().removeCaption},
    };
    for (const auto& [token, value] : tokens) tip = text::replaceAll(tip, token, value);
    return tip;
}

void DidYouKnow::show(int index, bool forward) {
    ErrorGuard guard(p_.log, "DidYouKnow");
    try {
        guard.step(1);
        const auto content = fileio::readAll(p_.tipsPath);
        if (!content) throw Failure(Failure::kFileNotFound, "File not found");
        const std::vector<std::string> tips = tipsOf(*content);
        const int n = static_cast<int>(tips.size());
        int k = index;
        guard.step(2);
        if (index == -1) {
            k = static_cast<int>(random_() * n) + 1;
        } else if (forward && index > n) {
            k = 1;
        } else if (!forward && index <= 0) {
            k = n;
        }
        number_ = k;
        hint_ = "Hint: " + text::decimal(k);
        guard.step(5);
        if (k < 1 || k > n) throw Failure(Failure::kSubscript, "Subscript out of range");
        tip_ = replaceTokens(tips[static_cast<std::size_t>(k - 1)]);
    } catch (const std::exception& e) {
        guard.log(e);
        tip_.clear();
    }
}

void DidYouKnow::showRandomTip() {
    show(-1, false);
    p_.controls.setCover(GridCover::Tips);  // also tells the view the new tip
}

void DidYouKnow::showAgain() {
    p_.controls.setCover(GridCover::Tips);
}

void DidYouKnow::next() {
    // Before any tip, Next shows the first one.
    show(number_ + 1, true);
    p_.controls.setCover(GridCover::Tips);
}

void DidYouKnow::previous() {
    // Before any tip, Prev shows the last one.
    show(number_ > 1 ? number_ - 1 : 0, false);
    p_.controls.setCover(GridCover::Tips);
}

void DidYouKnow::hide() {
    if (doNotShow_) {
        p_.options.set(Option::TipsAtStart, false);
        p_.settings.save();
    }
    p_.controls.setCover(GridCover::None);
}

}  // namespace quorvin
