#pragma once

#include <string>

namespace quorvin {

/// Makes the folder and any missing folder above it, each readable by the user alone (0700):
/// the data folder holds keystroke texts, which can hold passwords. Folders that are there
/// already keep their modes. True when the folder is there afterwards.
bool makePrivateFolders(const std::string& path);

}  // namespace quorvin
