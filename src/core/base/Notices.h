#pragma once

#include <string>

namespace quorvin {

/// Where the program tells the user of a failure or a notice for a few seconds: the status
/// line in the window; nothing, or a line on standard error, elsewhere.
class Notices {
  public:
    virtual ~Notices() = default;
    /// Shows the text for 5 s.
    virtual void notice(const std::string& text) = 0;
};

}  // namespace quorvin
