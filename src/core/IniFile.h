#pragma once

#include <string>

namespace quorvin::ini {

/// Longest value a read returns; longer values are cut.
inline constexpr std::size_t kMaxValueLength = 254;

/// The value of key in section; empty when the file, the section or the key is missing.
/// Section and key names are matched without regard to letter case.
std::string read(const std::string& path, const std::string& section, const std::string& key);

/// Sets key in section, creating the file, the section or the key as needed and keeping
/// every other line (other sections, keys and comments). False when the file cannot be
/// written; the old file then stays as it was.
bool write(const std::string& path, const std::string& section, const std::string& key,
           const std::string& value);

}  // namespace quorvin::ini
