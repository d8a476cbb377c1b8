#pragma once

#include <memory>

#include "platform/InstanceLock.h"
#include "platform/SystemFacts.h"
#include "platform/XdgAutostart.h"

namespace quorvin {

/// System facts of a Linux desktop, read through Qt and the XDG conventions.
class QtSystemFacts : public SystemFacts {
  public:
    QtSystemFacts();

    std::string dataFolder() override { return dataFolder_; }
    std::string executablePath() override;
    std::optional<OsVersion> osVersion() override;
    bool anotherInstanceRunning() override { return lock_.heldElsewhere(); }
    void setStartAtLogin(const std::string& programPath) override {
        autostart_.enable(programPath);
    }
    void clearStartAtLogin() override { autostart_.disable(); }
    /// $XDG_RUNTIME_DIR when it is set, then $TMPDIR or /tmp.
    std::vector<std::string> spareFolders() override;

    /// $QUORVIN_HOME if set, else the program's folder when it is writable, else
    /// $XDG_DATA_HOME/quorvin; created when missing.
    static std::string chooseDataFolder();

  private:
    std::string dataFolder_;
    InstanceLock lock_;
    XdgAutostart autostart_;
};

}  // namespace quorvin
