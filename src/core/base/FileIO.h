#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The files the program keeps, made readable by the user alone (0600: keystroke texts can
/// hold passwords). Questions about a file answer with nothing when it cannot be
/// read; every change to the disk throws a Failure (kPathAccess, naming the path and the
/// system's reason) when it cannot be made.
namespace quorvin::fileio {

/// The whole content of a file; nothing when it cannot be read.
std::optional<std::string> readAll(const std::string& path);
/// Replaces a file with the content, whole or not at all: a temporary file beside it is
/// written, flushed to disk and renamed over it. Throws a Failure when that fails.
void writeAtomic(const std::string& path, const std::string& content);
/// Writes the content into a new file readable by its owner only (0600): the first of path,
/// path + "2", path + "3", ... that does not exist, never following a link. Returns the path
/// written; throws a Failure when none could be written (nothing is left behind then).
std::string writeNew(const std::string& path, const std::string& content);
/// Adds the content at the end of the file, creating it. Throws a Failure when that fails.
void append(const std::string& path, const std::string& content);
/// The file's length; nothing when asking for it fails (no such file, bad path).
std::optional<std::uintmax_t> length(const std::string& path);
bool exists(const std::string& path);
/// The name, or when a file has it the name with 2, 3, ... after it: the first that no file
/// has, for a backup that must not replace an older one.
std::string unusedName(const std::string& path);
/// Deletes a file. Throws a Failure when that fails.
void remove(const std::string& path);
/// Renames a file. Throws a Failure when that fails.
void rename(const std::string& from, const std::string& to);
/// The name after the last folder separator.
std::string baseName(const std::string& path);

}  // namespace quorvin::fileio
