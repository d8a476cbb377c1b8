#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/IniFile.h"
#include "platform/Geometry.h"

namespace quorvin {

struct Options;
struct ProgramInfo;
struct RunState;
class RunButtonsState;
class StatusPanels;
class WindowState;
class RunMode;
class ErrorLog;
class SystemFacts;

inline constexpr const char* kMainSection = "MAIN";
inline constexpr const char* kDefaultColWidth = "800, 600, 600, 1500, 1125, 700, 700, 800";
inline constexpr int kDefaultHeight = 6610;

/// Settings.ini: the low-level access and the loader and saver of the options.
class Settings {
  public:
    Settings(const ProgramInfo& info, Options& options, const WindowState& window,
             StatusPanels& panels, RunButtonsState& runButtons, RunMode& mode, RunState& run,
             ErrorLog& log, SystemFacts& system);

    /// The value of a key, cut to 254 characters; empty when absent. An empty file means
    /// Settings.ini.
    std::string readIni(const std::string& section, const std::string& key,
                        const std::string& file = {}) const;
    /// Writes a key; non-zero on success. An empty file means Settings.ini.
    std::int16_t writeIni(const std::string& section, const std::string& key,
                          const std::string& value, const std::string& file = {});
    std::string read(const std::string& key) const { return readIni(kMainSection, key); }
    void write(const std::string& key, const std::string& value) {
        writeIni(kMainSection, key, value);
    }
    /// Sets keys of "MAIN" in one replacement of Settings.ini, all or none. Throws a Failure
    /// naming the file and the reason when it cannot be written.
    void writeKeys(const ini::Entries& entries);

    /// A Settings.ini larger than a settings file may be is renamed to a backup name no file
    /// has, and the fact logged, so that the program starts as without one; true when so.
    bool setAsideIfOversized();
    /// Reads the settings into the options and the main window's state. The error label is
    /// "LoadSet".
    void load();
    /// Writes the options and the window's state back in one replacement of Settings.ini, and
    /// keeps start at login in step. A file that cannot be written is logged under "SaveSet", its
    /// error label.
    void save();

    /// "StopKey" as a 16-bit code: absent, empty, 0 or junk give 27.
    std::int16_t storedStopKey() const;
    /// The eight column widths of "ColWidth"; the defaults when it is absent or not eight
    /// numbers.
    std::vector<double> storedColumnWidths() const;
    /// "Height" in twips; the default when it is absent or not a number.
    int storedHeight() const;
    /// The window's stored position ("WindowLeft", "WindowTop"), when both are numbers within
    /// the largest screen; nothing otherwise.
    std::optional<Point> storedPosition() const;

  private:
    const ProgramInfo& info_;
    Options& options_;
    const WindowState& window_;
    StatusPanels& panels_;
    RunButtonsState& runButtons_;
    RunMode& mode_;
    RunState& run_;
    ErrorLog& log_;
    SystemFacts& system_;
};

}  // namespace quorvin
