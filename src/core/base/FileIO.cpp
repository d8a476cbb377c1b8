#include "core/base/FileIO.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/base/Failure.h"

namespace quorvin::fileio {

namespace fs = std::filesystem;

std::optional<std::string> readAll(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path, int err) {
    throw Failure(Failure::kPathAccess, what + " " + path + ": " + std::strerror(err));
}

void writeAllTo(int fd, const std::string& content, const std::string& path) {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail("Cannot write", path, errno);
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

void writeAtomic(const std::string& path, const std::string& content) {
    const std::string temp = path + ".part";
    // Whatever a stopped save left under the temporary name goes first: a new file is made
    // there, never written through a link or into a pipe.
    // What stands in the way and cannot go (a folder) is the reason the save fails.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) fail("Cannot open", temp, errno);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) fail("Cannot open", temp, errno);
    try {
        writeAllTo(fd, content, temp);
        if (::fsync(fd) != 0) fail("Cannot flush", temp, errno);
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        fail("Cannot close", temp, err);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        fail("Cannot replace", path, err);
    }
}

std::string writeNew(const std::string& path, const std::string& content) {
    constexpr int kNames = 100;
    for (int n = 1; n <= kNames; ++n) {
        const std::string name = n == 1 ? path : path + std::to_string(n);
        const int fd =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) fail("Cannot open", name, errno);
        try {
            writeAllTo(fd, content, name);
            if (::fsync(fd) != 0) fail("Cannot flush", name, errno);
        } catch (...) {
            ::close(fd);
            ::unlink(name.c_str());
            throw;
        }
        if (::close(fd) != 0) {
            const int err = errno;
            ::unlink(name.c_str());
            fail("Cannot close", name, err);
        }
        return name;
    }
    fail("Cannot create", path, EEXIST);
}

void append(const std::string& path, const std::string& content) {
    // A pipe in the file's place fails at once instead of waiting for a reader.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) fail("Cannot open", path, errno);
    try {
        writeAllTo(fd, content, path);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0) fail("Cannot close", path, errno);
}

std::optional<std::uintmax_t> length(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    const auto size = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    return size;
}

bool exists(const std::string& path) {
    return length(path).has_value();
}

std::string unusedName(const std::string& path) {
    std::string name = path;
    for (int n = 2; exists(name); ++n) name = path + std::to_string(n);
    return name;
}

void remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0) fail("Cannot delete", path, errno);
}

void rename(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) fail("Cannot rename", from, error.value());
}

std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace quorvin::fileio
