#pragma once

#include <stdexcept>
#include <string>

namespace quorvin {

/// A failure inside a guarded procedure: what the error log records about it.
class Failure : public std::runtime_error {
  public:
    // Numeric codes of the failures the program raises itself.
    static constexpr int kOverflow = 6;
    static constexpr int kSubscript = 9;
    static constexpr int kTypeMismatch = 13;
    static constexpr int kFileNotFound = 53;
    static constexpr int kBadFileFormat = 62;
    static constexpr int kPathAccess = 75;

    Failure(int number, const std::string& description, std::string source = "Quorvin")
        : std::runtime_error(description), number_(number), source_(std::move(source)) {}

    int number() const { return number_; }
    const std::string& source() const { return source_; }

  private:
    int number_;
    std::string source_;
};

}  // namespace quorvin
