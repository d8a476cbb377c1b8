#pragma once

#include <string>

namespace quorvin {

/// A lock held for the life of the process, one per user and data folder, so that a second
/// process of the program on the same folder can tell that the first one runs. The system
/// drops it when the process ends, however it ends.
class InstanceLock {
  public:
    /// lockFolder holds the lock file; key names what is locked (the data folder).
    InstanceLock(std::string lockFolder, const std::string& key);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    /// Takes the lock when it is free; true when another process holds it. A lock path that
    /// is a link, or not a plain file of the user's, is refused: nothing can be told (false).
    bool heldElsewhere();
    const std::string& path() const { return path_; }

    /// The folder for lock files: $XDG_RUNTIME_DIR, else the temporary folder.
    static std::string defaultFolder();

  private:
    std::string path_;
    int fd_ = -1;
    bool mine_ = false;
};

}  // namespace quorvin
