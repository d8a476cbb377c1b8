#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace quorvin::sim {

class SimEventLoop;

/// A message box as the program showed it.
struct ShownBox {
    std::int64_t time = 0;
    std::string text;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    std::string caption;
};

/// Dialogs answered from a script: message box answers and file dialog choices are queued
/// by the test; every box and dialog shown is recorded.
class SimDialogs : public Dialogs {
  public:
    explicit SimDialogs(SimEventLoop& loop) : loop_(loop) {}

    MessageAnswer messageBox(const std::string& text, MessageButtons buttons, MessageIcon icon,
                             const std::string& caption) override;
    std::optional<FileDialogChoice> openFile(const FileDialogRequest& request) override;
    std::optional<FileDialogChoice> saveFile(const FileDialogRequest& request) override;
    void beep() override { ++beeps_; }
    bool openWithDefaultHandler(const std::string& pathOrUrl) override;

    // Test controls.

    /// The answer to the next message box; without one, a box is answered with its first
    /// button (OK or Yes).
    void answer(MessageAnswer a) { answers_.push_back(a); }
    /// The path the next file dialog returns; nothing cancels it.
    void chooseFile(std::optional<std::string> path) { files_.push_back(std::move(path)); }
    /// Milliseconds of virtual time each message box stays open.
    void setBoxDuration(std::int64_t ms) { boxDuration_ = ms; }
    void setShellWorks(bool works) { shellWorks_ = works; }

    const std::vector<ShownBox>& boxes() const { return boxes_; }
    std::vector<std::string> boxTexts() const;
    const std::vector<FileDialogRequest>& fileRequests() const { return requests_; }
    const std::vector<std::string>& opened() const { return opened_; }
    int beeps() const { return beeps_; }

  private:
    std::optional<FileDialogChoice> fileDialog(const FileDialogRequest& request);

    SimEventLoop& loop_;
    std::deque<MessageAnswer> answers_;
    std::deque<std::optional<std::string>> files_;
    std::vector<ShownBox> boxes_;
    std::vector<FileDialogRequest> requests_;
    std::vector<std::string> opened_;
    std::int64_t boxDuration_ = 0;
    bool shellWorks_ = true;
    int beeps_ = 0;
};

}  // namespace quorvin::sim
