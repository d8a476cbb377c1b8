#pragma once

#include <cstdint>
#include <string>

namespace quorvin::ini {

/// Longest value a read returns; longer values are cut.
inline constexpr std::size_t kMaxValueLength = 254;
/// A settings file larger than this is not read or rewritten: reads give empty values and
/// writes fail, so that a runaway file costs neither time nor memory.
inline constexpr std::uintmax_t kMaxFileSize = 1 << 20;

/// Whether the file is larger than a settings file may be.
bool oversized(const std::string& path);

/// The value of key in section; empty when the file, the section or the key is missing.
/// Section and key names are matched without regard to letter case.
std::string read(const std::string& path, const std::string& section, const std::string& key);

/// Sets key in section, creating the file, the section or the key as needed and keeping
/// every other line (other sections, keys and comments). False when the file cannot be
/// written; the old file then stays as it was.
bool write(const std::string& path, const std::string& section, const std::string& key,
           const std::string& value);

}  // namespace quorvin::ini
