#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quorvin {

class Dialogs;
class ControlsState;
class Settings;
struct ProgramInfo;

/// The settings keys of the maker's addresses; empty (the default) means there is none.
inline constexpr const char* kSupportEmailKey = "SupportEmail";
inline constexpr const char* kWebAddressKey = "WebAddress";

/// The about panel's rules: what it shows, its links and its buttons. The panel slides down
/// into the main window and back up; the toolbar's About button rests while it is out.
class AboutChoice {
  public:
    AboutChoice(ControlsState& controls, Settings& settings, Dialogs& dialogs,
                const ProgramInfo& info, std::function<void()> openUpdates)
        : controls_(controls),
          settings_(settings),
          dialogs_(dialogs),
          info_(info),
          openUpdates_(std::move(openUpdates)) {}

    /// The tops a panel of `height` takes sliding in to `centredTop`, in steps of 200 twips:
    /// from -height while not past the centred top. Sliding out takes them in reverse order,
    /// from the centred top while not above -height.
    static std::vector<int> slideInTops(int height, int centredTop);
    static std::vector<int> slideOutTops(int height, int centredTop);

    static std::string buildText();  ///< "Build 1"
    const std::string& title() const;
    std::string email() const;    ///< empty: the e-mail link is shown disabled
    std::string website() const;  ///< empty: the web link is shown disabled

    bool shown() const { return shown_; }
    void open();
    void close();
    void mailTo();
    void visitWebsite();
    /// "Updates": the panel closes, the updates window opens.
    void updates();
    /// There is an updates window to open (the button is disabled without one).
    bool canCheckUpdates() const { return static_cast<bool>(openUpdates_); }

    void setListener(std::function<void()> listener) { listener_ = std::move(listener); }

  private:
    ControlsState& controls_;
    Settings& settings_;
    Dialogs& dialogs_;
    const ProgramInfo& info_;
    std::function<void()> openUpdates_, listener_;
    bool shown_ = false;
};

}  // namespace quorvin
