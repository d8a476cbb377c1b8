#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quorvin {

class ErrorLog;
class ListCommands;
class ControlsState;
class RunButtonsState;
class StatusPanels;
class Settings;
struct Options;
struct ProgramInfo;

/// The "Did you know?" panel's rules: the tips of DYK.dat, read afresh for every tip shown,
/// paged with wrapping at both ends, with the tokens replaced by the captions the user sees
/// at that moment; Hide with "Do not display this dialog anymore" turns the start-up display
/// off and saves the settings at once.
class DidYouKnow {
  public:
    struct Parts {
        ControlsState& controls;
        const StatusPanels& panels;
        const RunButtonsState& runButtons;  ///< their captions name the buttons in tips
        const ListCommands& commands;       ///< the grid menu's Remove caption
        Options& options;
        Settings& settings;
        ErrorLog& log;
        const ProgramInfo& info;
        std::string tipsPath;  ///< DYK.dat
    };
    /// random draws from [0, 1) for the first tip.
    DidYouKnow(Parts parts, std::function<double()> random);

    /// The tips of a file's text: line breaks vanish, each tip ends at "|"; text after the
    /// last "|" is not a tip.
    static std::vector<std::string> tipsOf(const std::string& content);

    const std::string& hint() const { return hint_; }  ///< "Hint: 3"
    const std::string& tip() const { return tip_; }
    int tipNumber() const { return number_; }  ///< 0 before any tip was shown
    bool doNotShowAgain() const { return doNotShow_; }
    void setDoNotShowAgain(bool on) { doNotShow_ = on; }

    /// Start-up: the panel over the grid with a random tip.
    void showRandomTip();
    /// The Help menu's "View Did You Know?": the panel again, with the tip it showed last.
    void showAgain();
    void next();
    void previous();
    void hide();

  private:
    /// Shows tip `index` (-1: a random one), wrapping in the direction given.
    void show(int index, bool forward);
    std::string replaceTokens(std::string tip) const;

    Parts p_;
    std::function<double()> random_;
    std::string hint_ = "Hint:", tip_;
    int number_ = 0;
    bool doNotShow_ = false;
};

}  // namespace quorvin
