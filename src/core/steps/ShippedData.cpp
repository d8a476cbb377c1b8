#include "core/steps/ShippedData.h"

#include <filesystem>

#include "platform/PrivateFolder.h"

namespace quorvin {

namespace fs = std::filesystem;

std::vector<std::string> installShippedData(const std::string& fromFolder,
                                            const std::string& dataFolder) {
    std::vector<std::string> copied;
    std::error_code ec;
    if (fs::equivalent(fromFolder, dataFolder, ec)) return copied;
    for (auto it = fs::recursive_directory_iterator(fromFolder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const fs::path rel = fs::relative(it->path(), fromFolder);
        const fs::path target = fs::path(dataFolder) / rel;
        std::error_code copyError;
        if (fs::exists(target, copyError)) continue;
        makePrivateFolders(target.parent_path().string());
        if (!fs::copy_file(it->path(), target, copyError)) continue;
        // The data folder's files are the user's alone, as every file the program writes.
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, copyError);
        copied.push_back(rel.string());
    }
    return copied;
}

}  // namespace quorvin
