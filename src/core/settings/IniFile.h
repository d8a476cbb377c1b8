#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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

/// Keys and the values to give them, in the order they are to appear when new.
using Entries = std::vector<std::pair<std::string, std::string>>;

/// Sets the keys in section, creating the file, the section or the keys as needed and keeping
/// every other line (other sections, keys and comments), in one replacement of the file: it
/// holds all the new values or none. Throws a Failure naming the file and the reason when it
/// cannot be written; the old file then stays as it was.
void writeAll(const std::string& path, const std::string& section, const Entries& entries);

/// Sets one key as writeAll does; false when the file cannot be written.
bool write(const std::string& path, const std::string& section, const std::string& key,
           const std::string& value);

/// Every "key=value" line of the section (of each section of the name, in file order), the
/// key trimmed and the value as it stands after "=" and the blanks that follow it: not cut,
/// no quotes taken away, trailing blanks kept. Empty when the file or the section is missing.
Entries readSection(const std::string& path, const std::string& section);

/// Gives the section exactly the entries, in their order, in one replacement of the file:
/// its old lines go (a section of the name met twice becomes one, where the first stood), the
/// other sections stay as they were; no entries, no section. Throws a Failure as writeAll.
void replaceSection(const std::string& path, const std::string& section, const Entries& entries);

}  // namespace quorvin::ini
