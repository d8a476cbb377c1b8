#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorvin {

/// The operating system's version as the version-naming rules read it.
struct OsVersion {
    int platformId = 0;  ///< 0 Win32s, 1 Windows 9x, 2 Windows NT, anything else: none of these
    int major = 0;
    int minor = 0;
};

/// Facts about the system the program runs on, and its start at login.
class SystemFacts {
  public:
    virtual ~SystemFacts() = default;

    /// The folder that holds the settings, the autosave file, the log and the scripts.
    virtual std::string dataFolder() = 0;
    /// The full path of the running program.
    virtual std::string executablePath() = 0;
    /// The system's version; nothing when it cannot be read.
    virtual std::optional<OsVersion> osVersion() = 0;
    /// True when another process of this user already runs the program on this data folder.
    virtual bool anotherInstanceRunning() = 0;
    /// Makes the desktop start the given program at login.
    virtual void setStartAtLogin(const std::string& programPath) = 0;
    /// Stops starting the program at login.
    virtual void clearStartAtLogin() = 0;
    /// Folders, best first, where a file the data folder cannot take may be kept for the
    /// user (the runtime folder, the temporary folder); none by default.
    virtual std::vector<std::string> spareFolders() { return {}; }
};

}  // namespace quorvin
