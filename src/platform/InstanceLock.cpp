#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

namespace quorvin {

InstanceLock::InstanceLock(std::string lockFolder, const std::string& key) {
    const auto hash = std::hash<std::string>{}(key);
    path_ = std::move(lockFolder) + "/quorvin-" + std::to_string(::getuid()) + "-" +
            std::to_string(hash) + ".lock";
}

namespace {

// The lock file can be in a folder every user writes to (the temporary folder): a link put
// there is not followed, and only a plain file of the user's own is taken.
int openLockFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool InstanceLock::heldElsewhere() {
    if (mine_) return false;
    if (fd_ < 0) fd_ = openLockFile(path_);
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
