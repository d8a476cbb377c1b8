#pragma once

#include <cstdint>
#include <string_view>

namespace quorvin::numbers {

/// A cell converted strictly to a number: blanks around it allowed, anything else that is not
/// one number raises a type mismatch.
double strict(std::string_view text);
/// A number as a 16-bit step value, rounded halves to even; outside the range is an overflow.
std::int16_t toInt16(double value);
/// A whole number (already rounded or cut) as a 64-bit value; outside the range, infinite
/// or not a number is an overflow.
long long toInt64(double value);
/// The whole-number part, towards minus infinity, as a 16-bit value.
std::int16_t floorInt16(double value);

}  // namespace quorvin::numbers
