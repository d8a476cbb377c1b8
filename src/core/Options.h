#pragma once

#include <array>

namespace quorvin {

/// The program's options, as the settings dialog's check boxes show them: 1 on, 0 off.
/// Every reader looks at the value at the moment it needs the option.
struct Options {
    int onTop = 0;           // "Keep Quorvin on top"
    int smoothPointer = 0;   // "Enable Smooth Pointer Scroll"
    int showCounter = 0;     // "Display Countdown"
    int autoStart = 0;       // "Auto Start on Load"
    int startMin = 0;        // "Auto Start Minimized"
    int withWindows = 0;     // "Start with Windows" (start at login here)
    int dykWizard = 0;       // "Start Did You Know on load"
    int recAcceptEnter = 0;  // "REC: Enter creates new step"
    int mouseSaver = 0;      // "Enable Mouse-Saver"
};

/// A settings key and the option it is stored in.
struct OptionKey {
    const char* key;
    int Options::*value;
};

/// The options loaded after "GRepeat", in the order they are read.
inline constexpr std::array<OptionKey, 8> kLoadedAfterRepeat{{
    {"SmoothPointer", &Options::smoothPointer},
    {"ShowCount", &Options::showCounter},
    {"AutoStart", &Options::autoStart},
    {"StartMin", &Options::startMin},
    {"WithWindows", &Options::withWindows},
    {"DYK", &Options::dykWizard},
    {"Enter4Step", &Options::recAcceptEnter},
    {"MouseSaver", &Options::mouseSaver},
}};

}  // namespace quorvin
