#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

namespace quorvin {

InstanceLock::InstanceLock(std::string lockFolder, const std::string& key) {
    const auto hash = std::hash<std::string>{}(key);
    path_ = std::move(lockFolder) + "/quorvin-" + std::to_string(::getuid()) + "-" +
            std::to_string(hash) + ".lock";
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool InstanceLock::heldElsewhere() {
    if (mine_) return false;
    if (fd_ < 0) fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) return false;  // no place for a lock: nothing can be told
    mine_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    return !mine_;
}

std::string InstanceLock::defaultFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime && ::access(runtime, W_OK) == 0) return runtime;
    const char* tmp = std::getenv("TMPDIR");
    return (tmp && *tmp) ? tmp : "/tmp";
}

}  // namespace quorvin
