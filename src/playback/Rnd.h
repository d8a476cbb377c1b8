#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quorvin {

class StatusLine;

/// RND(lowerbound, span, roundoff) cells: a random value drawn each time a step is reached.
class Rnd {
  public:
    /// seed gives a fresh seed on every call (the clock), as the value is drawn anew each time.
    Rnd(StatusLine& status, std::function<std::uint64_t()> seed)
        : status_(status), seed_(std::move(seed)) {}

    /// True when the text, in any letter case, begins with "rnd(" and ends with ")".
    static bool isRnd(std::string_view text);
    /// The value as decimal text; "0" for a text that is not RND or has not exactly two
    /// commas (then with a status message naming the step). A field that is not a number
    /// raises a type mismatch.
    std::string value(const std::string& text, int stepNumber);

    /// How a drawn value is written: roundoff "0" cuts it down to a whole number, another
    /// whole number n rounds it to n decimals with no leading zero (0.5 with 2 gives ".50").
    static std::string format(double value, const std::string& roundoff);

  private:
    double draw();

    StatusLine& status_;
    std::function<std::uint64_t()> seed_;
    std::uint64_t calls_ = 0;
};

}  // namespace quorvin
