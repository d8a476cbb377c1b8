#pragma once

#include <array>
#include <cstddef>

namespace quorvin {

/// The settings panel's check boxes, one option each.
enum class Option {
    KeepOnTop,           ///< "Keep Quorvin on top"
    SmoothPointer,       ///< "Enable Smooth Pointer Scroll"
    ShowCountdown,       ///< "Display Countdown"
    AutoStart,           ///< "Auto Start on Load"
    MinimizeOnStart,     ///< "Auto Start Minimized"
    StartAtLogin,        ///< "Start with Windows"
    TipsAtStart,         ///< "Start Did You Know on load"
    EnterCompletesStep,  ///< "REC: Enter creates new step"
    MouseSaver,          ///< "Enable Mouse-Saver"
};
inline constexpr std::size_t kOptionCount = 9;

/// The program's options, on or off, as the settings panel's check boxes show them. Every
/// reader looks at the value at the moment it needs the option.
struct Options {
  public:
    bool on(Option o) const { return on_[index(o)]; }
    void set(Option o, bool on) { on_[index(o)] = on; }

    bool keepOnTop() const { return on(Option::KeepOnTop); }
    bool smoothPointer() const { return on(Option::SmoothPointer); }
    bool showCountdown() const { return on(Option::ShowCountdown); }
    bool autoStart() const { return on(Option::AutoStart); }
    bool minimizeOnStart() const { return on(Option::MinimizeOnStart); }
    bool startAtLogin() const { return on(Option::StartAtLogin); }
    bool tipsAtStart() const { return on(Option::TipsAtStart); }
    bool enterCompletesStep() const { return on(Option::EnterCompletesStep); }
    bool mouseSaver() const { return on(Option::MouseSaver); }

  private:
    static constexpr std::size_t index(Option o) { return static_cast<std::size_t>(o); }

    std::array<bool, kOptionCount> on_{};
};

/// A settings key and the option it is stored in.
struct OptionKey {
    const char* key;
    Option option;
};

/// The options loaded after "GRepeat", in the order they are read.
inline constexpr std::array<OptionKey, 8> kLoadedAfterRepeat{{
    {"SmoothPointer", Option::SmoothPointer},
    {"ShowCount", Option::ShowCountdown},
    {"AutoStart", Option::AutoStart},
    {"StartMin", Option::MinimizeOnStart},
    {"WithWindows", Option::StartAtLogin},
    {"DYK", Option::TipsAtStart},
    {"Enter4Step", Option::EnterCompletesStep},
    {"MouseSaver", Option::MouseSaver},
}};

}  // namespace quorvin
