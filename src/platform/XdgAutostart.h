#pragma once

#include <string>

namespace quorvin {

/// The desktop's start-at-login entry for the program: a desktop entry file in the user's
/// autostart folder.
class XdgAutostart {
  public:
    /// configHome is $XDG_CONFIG_HOME (or ~/.config).
    explicit XdgAutostart(std::string configHome);

    /// Writes the entry that starts programPath at login.
    bool enable(const std::string& programPath) const;
    /// Removes the entry; nothing happens when there is none.
    void disable() const;
    const std::string& path() const { return path_; }

    /// The entry's Exec value: the path quoted, so that blanks and special characters stay
    /// part of it.
    static std::string execValue(const std::string& programPath);
    /// $XDG_CONFIG_HOME, or $HOME/.config.
    static std::string defaultConfigHome();

  private:
    std::string path_;
};

}  // namespace quorvin
