#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/SystemFacts.h"

namespace quorvin::sim {

/// System facts set by the test.
class SimSystem : public SystemFacts {
  public:
    explicit SimSystem(std::string folder) : folder_(std::move(folder)) {}

    std::string dataFolder() override { return folder_; }
    std::string executablePath() override { return folder_ + "/quorvin"; }
    std::optional<OsVersion> osVersion() override { return version_; }
    bool anotherInstanceRunning() override { return another_; }
    void setStartAtLogin(const std::string& programPath) override { startAtLogin_ = programPath; }
    void clearStartAtLogin() override { startAtLogin_.reset(); }
    std::vector<std::string> spareFolders() override { return spare_; }

    // Test controls.
    void setVersion(std::optional<OsVersion> v) { version_ = v; }
    void setAnotherInstance(bool on) { another_ = on; }
    void setSpareFolders(std::vector<std::string> folders) { spare_ = std::move(folders); }
    const std::optional<std::string>& startAtLogin() const { return startAtLogin_; }

  private:
    std::string folder_;
    std::optional<OsVersion> version_ = OsVersion{3, 0, 0};
    bool another_ = false;
    std::optional<std::string> startAtLogin_;
    std::vector<std::string> spare_;
};

}  // namespace quorvin::sim
