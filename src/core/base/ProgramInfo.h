#pragma once

#include <cstdint>
#include <string>

namespace quorvin {

/// Program-wide values made at start-up: the title, the paths and the version name.
struct ProgramInfo {
    static constexpr const char* kName = "Quorvin";
    static constexpr int kMajor = 1;
    static constexpr int kMinor = 0;
    static constexpr int kBuild = 1;  ///< the version's third part

    std::string title;         ///< "Quorvin v1.0"
    std::string folder;        ///< the data folder, without a trailing separator
    std::string settingsPath;  ///< folder + "/Settings.ini"
    std::string autosavePath;  ///< folder + "/Data.dat"
    std::string errorLogPath;  ///< folder + "/Error.log"
    std::string scriptFolder;  ///< folder + "/Scripts/"
    std::string helpPath;      ///< folder + "/Quorvin.html"
    std::uintmax_t errorLogSizeAtStart = 0;
    std::string versionName;

    /// The values for a data folder, with the title built from the version.
    static ProgramInfo forFolder(const std::string& folder);
};

}  // namespace quorvin
