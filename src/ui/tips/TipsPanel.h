#pragma once

#include <functional>

#include "ui/controls/CoverPanel.h"

class QLabel;

namespace quorvin {

namespace controls {
class Check;
}
class DidYouKnow;

/// The "Did you know?" panel: a view of the tips' rules, whose buttons it forwards.
class TipsPanel : public CoverPanel {
  public:
    /// help is the toolbar's Help; may be empty.
    TipsPanel(DidYouKnow& tips, std::function<void()> help, QWidget* parent);
    /// Shows the tip, its number and the check box as the rules hold them.
    void render();
    QLabel* tipLabel() const { return tip_; }
    controls::Check* doNotShowBox() const { return doNotShow_; }

  private:
    DidYouKnow& tips_;
    QLabel *hint_ = nullptr, *tip_ = nullptr;
    controls::Check* doNotShow_ = nullptr;
};

}  // namespace quorvin
