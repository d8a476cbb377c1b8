#pragma once

#include "platform/KeyGrabs.h"
#include "ui/controls/CoverPanel.h"

class QKeyEvent;
class QLabel;
class QListWidget;
class QRadioButton;
class QSpinBox;

namespace quorvin {

class HotKeysChoice;

/// The combination a key press makes: its key as a virtual-key code (0 for a key no hot key
/// can use) and the modifiers held with it. The keypad's digits and signs are keys of their
/// own ("Num 5"); the Super key is Qt's Meta.
KeyCombo comboOf(const QKeyEvent& press);

/// The "Hot keys" panel: a view of HotKeysChoice, whose rules it forwards to. While it
/// records, the next key pressed anywhere in the panel becomes the combination; otherwise
/// Escape closes it.
class HotKeysPanel : public CoverPanel {
  public:
    HotKeysPanel(HotKeysChoice& choice, QWidget* parent);
    QListWidget* list() const { return list_; }
    /// Shows the rules' list, the binding being made and the message.
    void render();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildDraft();
    void buildButtons();
    /// Key presses in the widget reach the rules while they record.
    void watch(QWidget* w);
    void playChosen();

    HotKeysChoice& choice_;
    QListWidget* list_ = nullptr;
    QLabel *combo_ = nullptr, *script_ = nullptr, *message_ = nullptr;
    QRadioButton *once_ = nullptr, *passes_ = nullptr, *toggle_ = nullptr;
    QSpinBox* passCount_ = nullptr;
    bool rendering_ = false;
};

}  // namespace quorvin
