#include "platform/PrivateFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

namespace quorvin {

bool makePrivateFolders(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (path.empty() || fs::is_directory(path, ec)) return !path.empty();
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty() && parent != fs::path(path) && !makePrivateFolders(parent.string()))
        return false;
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    return fs::is_directory(path, ec);
}

}  // namespace quorvin
