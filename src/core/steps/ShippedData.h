#pragma once

#include <string>
#include <vector>

namespace quorvin {

/// Copies the files that come with the program (the example script, the tips, the help)
/// into the data folder where they are missing; files already there are the user's and stay.
/// Returns the files copied, relative to the folders.
std::vector<std::string> installShippedData(const std::string& fromFolder,
                                            const std::string& dataFolder);

}  // namespace quorvin
