#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvin::text {

/// The text without leading and trailing blanks (spaces only, as the program's trim rules say).
std::string trim(std::string_view s);
std::string toLower(std::string_view s);
/// Splits at every occurrence of sep; an empty text gives one empty field.
std::vector<std::string> split(std::string_view s, std::string_view sep);
std::string join(const std::vector<std::string>& parts, std::string_view sep);
/// Replaces every occurrence of what by with, left to right, without rescanning.
std::string replaceAll(std::string_view s, std::string_view what, std::string_view with);
bool endsWith(std::string_view s, std::string_view tail);

/// The number a text begins with, read leniently: blanks are skipped, reading stops at the
/// first character that cannot continue a number; no number gives 0.
double leadingNumber(std::string_view s);
/// True when the whole text, blanks around it aside, is one decimal number.
bool isNumeric(std::string_view s);
/// Rounds to the nearest whole number, halves to the even neighbour.
double roundHalfEven(double v);
/// Decimal text of a whole number.
std::string decimal(long long v);
/// Decimal text of a number, whole ones without a point, others with up to 15 digits.
std::string number(double v);
/// The number with two decimals, as the pattern "0.00" formats it: "4.25", "0.50".
std::string twoDecimals(double v);

/// Walks the lines of a text one by one: a line ends at CR LF, LF or a lone CR, and a line
/// end at the very end starts no further line ("" has no line, "a\r\n" one).
class Lines {
  public:
    explicit Lines(std::string_view s) : s_(s) {}
    /// The next line without its line end; nothing after the last.
    std::optional<std::string_view> next();

  private:
    std::string_view s_;
    std::size_t pos_ = 0;
};

}  // namespace quorvin::text
