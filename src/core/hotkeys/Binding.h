#pragma once

#include <string>

#include "platform/KeyGrabs.h"

namespace quorvin {

/// How a hot key plays its script.
enum class BindingPlay {
    Passes,  ///< as many passes as the binding says (1: once)
    Toggle   ///< REPEAT until the stop key or the same hot key again
};

/// A hot key bound to a script file.
struct Binding {
    KeyCombo combo;
    std::string script;  ///< the script file's path
    BindingPlay play = BindingPlay::Passes;
    int passes = 1;  ///< with BindingPlay::Passes: 1 or more
    friend bool operator==(const Binding&, const Binding&) = default;
};

}  // namespace quorvin
