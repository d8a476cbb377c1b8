#include "platform/sim/SimDialogs.h"

#include "platform/sim/SimEventLoop.h"

namespace quorvin::sim {

MessageAnswer SimDialogs::messageBox(const std::string& text, MessageButtons buttons,
                                     MessageIcon icon, const std::string& caption) {
    boxes_.push_back({loop_.tickCount(), text, buttons, icon, caption});
    // A modal box blocks the program: time passes, nothing of the program runs.
    loop_.blockFor(boxDuration_);
    if (!answers_.empty()) {
        const auto a = answers_.front();
        answers_.pop_front();
        return a;
    }
    return (buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel)
               ? MessageAnswer::Yes
               : MessageAnswer::Ok;
}

std::optional<FileDialogChoice> SimDialogs::fileDialog(const FileDialogRequest& request) {
    requests_.push_back(request);
    if (files_.empty() || !files_.front()) {
        if (!files_.empty()) files_.pop_front();
        return std::nullopt;
    }
    FileDialogChoice choice{*files_.front(), request.filterIndex, request.readOnly};
    files_.pop_front();
    return choice;
}

std::optional<FileDialogChoice> SimDialogs::openFile(const FileDialogRequest& request) {
    return fileDialog(request);
}

std::optional<FileDialogChoice> SimDialogs::saveFile(const FileDialogRequest& request) {
    return fileDialog(request);
}

bool SimDialogs::openWithDefaultHandler(const std::string& pathOrUrl) {
    opened_.push_back(pathOrUrl);
    return shellWorks_;
}

std::vector<std::string> SimDialogs::boxTexts() const {
    std::vector<std::string> out;
    for (const auto& b : boxes_) out.push_back(b.text);
    return out;
}

}  // namespace quorvin::sim
