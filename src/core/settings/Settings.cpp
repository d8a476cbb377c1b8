#include "core/settings/Settings.h"

#include <cmath>
#include <limits>

#include "core/base/ErrorLog.h"
#include "core/base/Failure.h"
#include "core/base/FileIO.h"
#include "core/settings/IniFile.h"
#include "core/state/Layout.h"
#include "core/settings/Options.h"
#include "core/base/ProgramInfo.h"
#include "core/state/RunButtonsState.h"
#include "core/state/RunMode.h"
#include "core/state/RunState.h"
#include "core/state/StatusPanels.h"
#include "core/base/Text.h"
#include "core/state/WindowState.h"
#include "platform/SystemFacts.h"

namespace quorvin {

namespace {

// The number a settings text begins with, as a check box takes it.
int numeric(const std::string& s) {
    const double v = text::roundHalfEven(text::leadingNumber(s));
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return 0;
    return static_cast<int>(v);
}

std::vector<double> parseWidths(const std::string& s) {
    std::vector<double> out;
    for (const auto& part : text::split(s, ",")) {
        if (!text::isNumeric(part)) return {};
        out.push_back(text::leadingNumber(part));
    }
    return out;
}

// A stored number counts as on the way the options' readers have always taken it: any
// number but 0 keeps the window on top and starts at login; the other options are on at 1.
bool storedOn(Option option, int value) {
    return option == Option::KeepOnTop || option == Option::StartAtLogin ? value != 0 : value == 1;
}

// An option as Settings.ini holds it.
std::string flag(bool on) {
    return on ? "1" : "0";
}

std::string wholeTwips(double v) {
    return text::decimal(static_cast<long long>(text::roundHalfEven(v)));
}

}  // namespace

Settings::Settings(const ProgramInfo& info, Options& options, const WindowState& window,
                   StatusPanels& panels, RunButtonsState& runButtons, RunMode& mode, RunState& run,
                   ErrorLog& log, SystemFacts& system)
    : info_(info),
      options_(options),
      window_(window),
      panels_(panels),
      runButtons_(runButtons),
      mode_(mode),
      run_(run),
      log_(log),
      system_(system) {}

std::string Settings::readIni(const std::string& section, const std::string& key,
                              const std::string& file) const {
    return ini::read(file.empty() ? info_.settingsPath : file, section, key);
}

std::int16_t Settings::writeIni(const std::string& section, const std::string& key,
                                const std::string& value, const std::string& file) {
    return ini::write(file.empty() ? info_.settingsPath : file, section, key, value) ? 1 : 0;
}

void Settings::writeKeys(const ini::Entries& entries) {
    ini::writeAll(info_.settingsPath, kMainSection, entries);
}

std::int16_t Settings::storedStopKey() const {
    const std::string t = read("StopKey");
    if (!text::isNumeric(t)) return kDefaultStopKey;
    const double v = text::roundHalfEven(text::leadingNumber(t));
    if (v == 0 || v < -32768 || v > 32767) return kDefaultStopKey;
    return static_cast<std::int16_t>(v);
}

std::vector<double> Settings::storedColumnWidths() const {
    const std::string t = text::trim(read("ColWidth"));
    auto widths = parseWidths(t);
    if (widths.size() != 8) widths = parseWidths(kDefaultColWidth);
    for (double& w : widths) w = boundedTwips(w);
    return widths;
}

int Settings::storedHeight() const {
    const std::string t = read("Height");
    if (!text::isNumeric(t)) return kDefaultHeight;
    const double v = text::roundHalfEven(text::leadingNumber(t));
    return v > 0 ? static_cast<int>(boundedTwips(v)) : kDefaultHeight;
}

std::optional<Point> Settings::storedPosition() const {
    const std::string l = text::trim(read("WindowLeft")), t = text::trim(read("WindowTop"));
    if (!text::isNumeric(l) || !text::isNumeric(t)) return std::nullopt;
    const double x = text::leadingNumber(l), y = text::leadingNumber(t);
    constexpr double kLargest = 32767;
    if (x < -kLargest || x > kLargest || y < -kLargest || y > kLargest) return std::nullopt;
    return Point{static_cast<int>(x), static_cast<int>(y)};
}

bool Settings::setAsideIfOversized() {
    const std::string& path = info_.settingsPath;
    if (!ini::oversized(path)) return false;
    const std::string backup = fileio::unusedName(path + ".bak");
    try {
        fileio::rename(path, backup);
    } catch (const Failure&) {
        return false;  // left where it is: the reads and writes refuse it
    }
    log_.note("Settings.ini is larger than 1 MiB: it was set aside as " + fileio::baseName(backup) +
              " and the defaults are used.");
    return true;
}

void Settings::load() {
    ErrorGuard guard(log_, "LoadSet");
    try {
        guard.step(1);
        options_.set(Option::KeepOnTop, storedOn(Option::KeepOnTop, numeric(read("OnTop"))));
        guard.step(2);
        mode_.setRepeat(read("GRepeat") == "1");
        guard.step(3);
        for (const auto& k : kLoadedAfterRepeat) {
            options_.set(k.option, storedOn(k.option, numeric(read(k.key))));
        }
        guard.step(4);
        run_.stopKey = storedStopKey();
        guard.step(5);
        panels_.setPanel(Panel::StopKey, stopKeyName(run_.stopKey));
        guard.step(6);
        panels_.setPanel(Panel::StepCounter, read("StepCounter"));
        guard.step(7);
        runButtons_.setRecordFrom(read("RecMode") == "1");
    } catch (const std::exception& e) {
        guard.log(e);
    }
}

void Settings::save() {
    ErrorGuard guard(log_, "SaveSet");
    try {
        // Gathered first and written once, so that an end in the middle of the close never
        // leaves part old and part new settings.
        guard.step(1);
        ini::Entries keys = {
            {"OnTop", flag(options_.keepOnTop())},
            {"GRepeat", mode_.repeat() ? "1" : "0"},
            {"SmoothPointer", flag(options_.smoothPointer())},
            {"ShowCount", flag(options_.showCountdown())},
            {"AutoStart", flag(options_.autoStart())},
            {"StartMin", flag(options_.minimizeOnStart())},
            {"WithWindows", flag(options_.startAtLogin())},
        };
        guard.step(2);
        if (options_.startAtLogin())
            system_.setStartAtLogin(system_.executablePath());
        else
            system_.clearStartAtLogin();
        guard.step(3);
        keys.insert(keys.end(), {{"DYK", flag(options_.tipsAtStart())},
                                 {"Enter4Step", flag(options_.enterCompletesStep())},
                                 {"MouseSaver", flag(options_.mouseSaver())}});
        guard.step(4);
        keys.emplace_back("StepCounter", panels_.panel(Panel::StepCounter));
        guard.step(5);
        keys.emplace_back("Height", text::decimal(window_.geometry().heightTwips()));
        guard.step(6);
        std::vector<std::string> widths;
        for (double w : window_.geometry().columnWidths()) widths.push_back(wholeTwips(w));
        keys.emplace_back("ColWidth", text::join(widths, ","));
        if (window_.geometry().hasPosition()) {
            keys.emplace_back("WindowLeft", text::decimal(window_.geometry().left()));
            keys.emplace_back("WindowTop", text::decimal(window_.geometry().top()));
        }
        guard.step(7);
        writeKeys(keys);
    } catch (const std::exception& e) {
        guard.log(e);
    }
}

}  // namespace quorvin
